// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "desktop/font_catalogue.h"

#include <fontconfig/fontconfig.h>

namespace karvell {
namespace {

// The large font's families (fonts.cpp) and the sans-serif that the window's
// own font resolves to on Debian.
constexpr char windowFontsOnly[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <selectfont>
    <rejectfont><pattern/></rejectfont>
    <acceptfont>
      <pattern><patelt name="family"><string>Liberation Sans</string></patelt></pattern>
      <pattern><patelt name="family"><string>DejaVu Sans</string></patelt></pattern>
    </acceptfont>
  </selectfont>
</fontconfig>
)";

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
    const bool narrowed
        = FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(windowFontsOnly), FcFalse)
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
