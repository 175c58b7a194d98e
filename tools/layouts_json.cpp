// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

// Writes every program's layout table as JSON, in twips and in pixels at 96
// dots per inch, so that the end-to-end tests and the benchmark read the
// window's numbers from the tables themselves instead of keeping copies.
// usage: karvell-layouts-json FILE

#include "window/layout.h"
#include "window/layouts.h"
#include "window/qt_values.h"

#include <fstream>
#include <iostream>
#include <optional>
#include <ostream>
#include <string_view>

namespace {

using namespace karvell;

std::string_view kindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::PushButton:
        return "PushButton";
    case ControlKind::Label:
        return "Label";
    case ControlKind::Picture:
        return "Picture";
    }
    return "";
}

// The tables' texts are plain, but a quote or a backslash would still break the file.
void writeText(std::ostream& out, std::string_view text)
{
    out << '"';
    for (const char letter : text) {
        if (letter == '"' || letter == '\\')
            out << '\\';
        out << letter;
    }
    out << '"';
}

// The box in twips, and in pixels as the window builder places it.
void writeRectangle(std::ostream& out, const TwipsRect& box)
{
    const QRect pixels = pixelRect(box);
    out << R"("twips": {"left": )" << box.left << R"(, "top": )" << box.top << R"(, "width": )" << box.width
        << R"(, "height": )" << box.height << R"(}, "pixels": {"left": )" << pixels.left() << R"(, "top": )"
        << pixels.top() << R"(, "width": )" << pixels.width() << R"(, "height": )" << pixels.height() << '}';
}

void writeColour(std::ostream& out, const std::optional<Colour>& colour)
{
    if (colour)
        out << '[' << int{colour->red} << ", " << int{colour->green} << ", " << int{colour->blue} << ']';
    else
        out << "null";
}

void writeControl(std::ostream& out, const ControlRecord& control)
{
    out << R"(      {"name": )";
    writeText(out, control.name);
    out << R"(, "kind": ")" << kindName(control.kind) << R"(", "caption": )";
    writeText(out, control.caption);
    out << R"(, "bordered": )" << (control.border == Border::FixedSingle ? "true" : "false") << R"(, "visible": )"
        << (control.visible ? "true" : "false") << ", ";
    writeRectangle(out, control.box);
    out << '}';
}

void writeLayout(std::ostream& out, std::string_view program, const Layout& layout)
{
    const WindowRecord& window = layout.window;
    out << "  ";
    writeText(out, program);
    out << R"(: {"window": {"name": )";
    writeText(out, window.name);
    out << R"(, "caption": )";
    writeText(out, window.caption);
    out << R"(, "fixedSize": )" << (window.frame == Frame::FixedSingle ? "true" : "false") << R"(, "background": )";
    writeColour(out, window.background);
    out << ", ";
    writeRectangle(out, window.box);
    out << "},\n    \"controls\": [\n";
    const char* separator = "";
    for (const ControlRecord& control : layout.controls) {
        out << separator;
        writeControl(out, control);
        separator = ",\n";
    }
    out << "\n    ]}";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: karvell-layouts-json FILE\n";
        return 2;
    }
    std::ofstream out(argv[1]);
    out << "{\n";
    const char* separator = "";
    for (const auto& [program, layout] : programLayouts) {
        out << separator;
        writeLayout(out, program, layout());
        separator = ",\n";
    }
    out << "\n}\n";
    out.close();
    if (!out) {
        std::cerr << "karvell-layouts-json: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
