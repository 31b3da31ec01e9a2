#pragma once

#include <QLabel>
#include <QStringList>

namespace chordmap {

// A chord label. It keeps a caption for each of the four layers, so that
// switching layers is a lookup rather than another chord search.
class cblabel : public QLabel {
    Q_OBJECT

public:
    explicit cblabel(QWidget* parent = nullptr);

    QStringList caparray; // four slots once open
    int capnum = 0;

    // Opening step: four copies of the current text, then `open1`.
    void Open();

    void setcaption(int i, const QString& s);
    void selcaption(int i);

signals:
    void open1(chordmap::cblabel* label);
};

} // namespace chordmap
