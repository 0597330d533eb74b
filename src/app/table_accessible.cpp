/*
 * Answers a screen reader's questions about the table area, its groups and its notice. Qt passes
 * an object to table_accessible_factory, which builds the matching interface or returns null. The
 * area and group interfaces keep no list of their own: count, child and index each ask the
 * TableAccessibilityModel again through a private children(), so they follow the table as it
 * changes. The area finds the model from its widget, while a group and the notice take it from
 * their QObject parent.
 */
#include "app/table_accessible.h"

#include <QMainWindow>

#include "app/table_accessibility_model.h"

namespace quillmoor {

namespace {

// Compares the objects behind the interfaces, not the interface pointers. A null or unlisted child
// gives -1.
int index_in(const QList<QObject*>& children, const QAccessibleInterface* child) {
  return child == nullptr ? -1 : static_cast<int>(children.indexOf(child->object()));
}

// The list may have shrunk since the reader took its count, so an index outside 0 to size - 1
// gives null. With three children, 3 is already out of range.
QAccessibleInterface* at(const QList<QObject*>& children, int index) {
  if (index < 0 || index >= children.size()) return nullptr;
  return QAccessible::queryAccessibleInterface(children[index]);
}

}  // namespace

TableAccessible::TableAccessible(QWidget* area) : QAccessibleWidget(area, QAccessible::Client) {}

QList<QObject*> TableAccessible::children() const {
  const TableAccessibilityModel* model = TableAccessibilityModel::of(widget());
  return model != nullptr ? model->children_of(widget()) : QList<QObject*>();
}

// Without a model, or for any other kind of text, the plain widget's answer stands.
QString TableAccessible::text(QAccessible::Text t) const {
  const TableAccessibilityModel* model = TableAccessibilityModel::of(widget());
  if (t == QAccessible::Name && model != nullptr) return model->table_name();
  if (t == QAccessible::Description && model != nullptr) return model->table_description();
  return QAccessibleWidget::text(t);
}

int TableAccessible::childCount() const {
  return static_cast<int>(children().size());
}

QAccessibleInterface* TableAccessible::child(int index) const {
  return at(children(), index);
}

int TableAccessible::indexOfChild(const QAccessibleInterface* child) const {
  return index_in(children(), child);
}

TableGroupAccessible::TableGroupAccessible(TableGroup* group) : QAccessibleObject(group) {}

TableGroup* TableGroupAccessible::group() const {
  return static_cast<TableGroup*>(object());
}

// The cast is unchecked, so a TableGroup must be created with the model as its parent; nearly
// every method here goes through it.
TableAccessibilityModel* TableGroupAccessible::model() const {
  return static_cast<TableAccessibilityModel*>(group()->parent());
}

QList<QObject*> TableGroupAccessible::children() const {
  return model()->children_of(group());
}

QAccessible::Role TableGroupAccessible::role() const {
  return model()->is_hand(group()) ? QAccessible::List : QAccessible::Grouping;
}

QAccessible::State TableGroupAccessible::state() const {
  QAccessible::State state;
  if (!model()->shown(group())) state.invisible = true;
  return state;
}

QString TableGroupAccessible::text(QAccessible::Text t) const {
  switch (t) {
    case QAccessible::Name:
      return model()->name_of(group());
    case QAccessible::Description:
      return model()->description_of(group());
    default:
      return {};
  }
}

QRect TableGroupAccessible::rect() const {
  return model()->area_of(group());
}

QWindow* TableGroupAccessible::window() const {
  // A group has no widget, so it borrows the window of the table area. The handle is null until
  // that window has a native one.
  return model()->table_area()->window()->windowHandle();
}

QAccessibleInterface* TableGroupAccessible::parent() const {
  return QAccessible::queryAccessibleInterface(model()->table_area());
}

int TableGroupAccessible::childCount() const {
  return static_cast<int>(children().size());
}

QAccessibleInterface* TableGroupAccessible::child(int index) const {
  return at(children(), index);
}

int TableGroupAccessible::indexOfChild(const QAccessibleInterface* child) const {
  return index_in(children(), child);
}

QAccessibleInterface* TableGroupAccessible::childAt(int x, int y) const {
  const QList<QObject*> cards = children();
  // Later cards lie over earlier ones.
  for (auto it = cards.crbegin(); it != cards.crend(); ++it) {
    // Walking from the end finds the topmost card: where the second and third cards both cover the
    // point, the third is returned. The point is in screen coordinates, as rect() is.
    QAccessibleInterface* card = QAccessible::queryAccessibleInterface(*it);
    if (card != nullptr && card->rect().contains(x, y)) return card;
  }
  return nullptr;
}

TableNoticeAccessible::TableNoticeAccessible(TableNotice* notice) : QAccessibleObject(notice) {}

const TableNotice* TableNoticeAccessible::notice() const {
  return static_cast<const TableNotice*>(object());
}

QAccessible::State TableNoticeAccessible::state() const {
  QAccessible::State state;
  // An empty text, as after clear(), hides the notice from readers.
  if (notice()->text().isEmpty()) state.invisible = true;
  return state;
}

QString TableNoticeAccessible::text(QAccessible::Text t) const {
  return t == QAccessible::Name ? notice()->text() : QString();
}

QAccessibleInterface* TableNoticeAccessible::parent() const {
  // As with a group, the notice's parent must be the model, since the cast is unchecked.
  const auto* model = static_cast<const TableAccessibilityModel*>(notice()->parent());
  return QAccessible::queryAccessibleInterface(model->table_area());
}

QAccessibleInterface* table_accessible_factory(const QString& class_name, QObject* object) {
  // The class names from the meta-objects include the namespace, so a bare literal would not
  // match.
  if (class_name == QLatin1String(TableNotice::staticMetaObject.className()))
    return new TableNoticeAccessible(static_cast<TableNotice*>(object));
  if (class_name == QLatin1String(TableGroup::staticMetaObject.className()))
    return new TableGroupAccessible(static_cast<TableGroup*>(object));
  // Guards the cast below; null leaves the object to Qt's other factories.
  if (!object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  // A panel is a plain QFrame, which a reader would take for a window of its
  // own and stop its review at. The title's and the main menu's read as
  // groupings. The play buttons' panel is a section: a reader names a
  // grouping each time the focus comes into it, and the focus comes to
  // Continue from the hand at every turn of the computer seats.
  if (class_name == QLatin1String("QFrame")) {
    // Qt also tries the names of base classes, so a subclass of QFrame can arrive here; is_panel()
    // lets only the model's own panels through.
    const TableAccessibilityModel* model = TableAccessibilityModel::of(widget);
    if (model == nullptr || !model->is_panel(widget)) return nullptr;
    return new QAccessibleWidget(
        widget, model->is_play_panel(widget) ? QAccessible::Section : QAccessible::Grouping);
  }
  // The table area is the main window's central widget, a plain QWidget.
  if (class_name != QLatin1String("QWidget")) return nullptr;
  auto* window = qobject_cast<QMainWindow*>(widget->parentWidget());
  // The model is found by object name among the window's direct children, so it needs that name
  // and parent before the area is first queried: Qt caches the interface it gets for an object.
  if (window == nullptr || window->centralWidget() != widget ||
      window->findChild<TableAccessibilityModel*>(QStringLiteral("table_accessibility_model"),
                                                  Qt::FindDirectChildrenOnly) == nullptr)
    return nullptr;
  return new TableAccessible(widget);
}

}  // namespace quillmoor
