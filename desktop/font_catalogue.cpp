// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "desktop/font_catalogue.h"

#include <fontconfig/fontconfig.h>
#include <string>

namespace karvell {
namespace {

// A configuration that rejects every font but those of the window's families.
std::string windowFontsOnly()
{
    std::string accepted;
    for (const char* family : windowFontFamilies)
        accepted += std::string("      <pattern><patelt name=\"family\"><string>") + family
            + "</string></patelt></pattern>\n";
    return R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <selectfont>
    <rejectfont><pattern/></rejectfont>
    <acceptfont>
)" + accepted
        + R"(    </acceptfont>
  </selectfont>
</fontconfig>
)";
}

bool holdsAnyFont(FcConfig* config)
{
    const FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
    return fonts != nullptr && fonts->nfont > 0;
}

} // namespace

bool narrowFontsToTheWindows()
{
    FcConfig* config = FcInitLoadConfig();
    if (config == nullptr)
        return true; // the toolkit's own reading of the fonts may fare better
    const std::string narrowing = windowFontsOnly();
    const bool narrowed
        = FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(narrowing.c_str()), FcFalse)
        && FcConfigBuildFonts(config) && holdsAnyFont(config);
    if (narrowed)
        FcConfigSetCurrent(config);
    FcConfigDestroy(config);
    if (narrowed)
        return true;
    // Rarely here: none of the window's families is installed. Other fonts may be.
    FcConfig* whole = FcInitLoadConfigAndFonts();
    const bool anyFont = whole != nullptr && holdsAnyFont(whole);
    if (whole != nullptr)
        FcConfigDestroy(whole);
    return anyFont;
}

} // namespace karvell
