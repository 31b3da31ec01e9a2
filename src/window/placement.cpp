#include "window/placement.h"

#include <QVariant>
#include <QWidget>

namespace chordmap {

namespace {
const char* const kContentGeometry = "chordmapContentGeometry";

void applyPlacement(QWidget* control, QWidget* content) {
    const QRect r = contentGeometry(control);
    QWidget* parent = control->parentWidget();
    const QPoint offset =
        (parent && parent != content) ? parent->mapTo(content, QPoint(0, 0)) : QPoint(0, 0);
    control->setGeometry(r.translated(-offset));
}
} // namespace

void placeInContent(QWidget* control, QWidget* content, const QRect& contentGeometry) {
    control->setProperty(kContentGeometry, contentGeometry);
    applyPlacement(control, content);
}

QRect contentGeometry(const QWidget* control) {
    return control->property(kContentGeometry).toRect();
}

void replaceInContent(QWidget* container, QWidget* content) {
    const auto children = container->findChildren<QWidget*>();
    for (QWidget* child : children) {
        if (child->property(kContentGeometry).isValid())
            applyPlacement(child, content);
    }
}

} // namespace chordmap
