#pragma once

#include <functional>

namespace karvell {

class Form;
struct Layout;

// Builds the window from the layout, binds the game's handlers, and runs the
// event loop until the program ends; returns the exit status. The benchmarks
// watch the shown window through `afterShow`; the programs pass nothing.
int runGame(int argc, char* argv[], const Layout& layout, const std::function<void(Form&)>& afterShow = {});

} // namespace karvell
