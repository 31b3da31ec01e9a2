#pragma once

#include <QApplication>

namespace chordmap {

class MenuBar1;

// The application object. It holds no state; its menu bar is the shared
// MenuBar1.
class App : public QApplication {
    Q_OBJECT

public:
    App(int& argc, char** argv);

    MenuBar1* menubar() const;
};

} // namespace chordmap
