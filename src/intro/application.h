#pragma once
// The program's whole run: the Qt set-up, the bank check, the windows in start-up order and the
// event loop.

#include <functional>

class QApplication;

namespace intro {

// `prepare` runs once the application object exists, before anything of the program's own (the
// start-up benchmark watches the windows appear through it).
int runApplication(int argc, char** argv,
                   const std::function<void(QApplication&)>& prepare = {});

} // namespace intro
