#pragma once

#include <QLabel>
#include <QStringList>

namespace chordmap {

// A label that holds one caption per keyboard layer and shows one of them.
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
