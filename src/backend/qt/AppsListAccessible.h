#pragma once
// The settings window's apps list as assistive technology reads it: a list whose rows are list
// items, each with its remove button as a child that a screen reader can find and press.
//
// Qt's own interface for a list view exposes only its cells: the widgets drawn in the rows (the
// remove buttons) are not in the tree. This one keeps what the view announces (focus and
// selection as row numbers) and adds the row's button under the row.

#include <QAccessibleWidget>

class QToolButton;

namespace orrinet {

class AppsListWidget;

// The list's interface, with one interface per row made when first asked for.
QAccessibleInterface* appsListAccessible(AppsListWidget* list);

// A row's remove button, as a child of its row: pressing it is a click.
QAccessibleInterface* removeButtonAccessible(QToolButton* button, AppsListWidget* list);

// Drops the interface Qt may have made for `object` before the object could be recognised (while
// a base class was being built, or before the row was placed in the list), so that the next
// question makes the right one.
void renewAccessibleInterface(QObject* object);

}  // namespace orrinet
