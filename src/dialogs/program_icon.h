#pragma once

#include <QIcon>
#include <QLabel>

namespace zmr {

/// A panel meter with its needle up.
QIcon ProgramIcon();
QLabel* NewIconLabel(QWidget* parent, int size);

} // namespace zmr
