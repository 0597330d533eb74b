// The accessible objects of the table that are not plain widgets: the table
// area, whose children are what the TableAccessibilityModel says shows, and
// the seat, hand and centre groups, which have no widget of their own. The
// panels are plain widgets read as groupings.
#pragma once

#include <QAccessibleObject>
#include <QAccessibleWidget>

namespace quillmoor {

class TableNotice;
class TableGroup;
class TableAccessibilityModel;

class TableAccessible : public QAccessibleWidget {
 public:
  explicit TableAccessible(QWidget* area);

  QString text(QAccessible::Text t) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

 private:
  QList<QObject*> children() const;
};

class TableGroupAccessible : public QAccessibleObject {
 public:
  explicit TableGroupAccessible(TableGroup* group);

  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;

 private:
  TableGroup* group() const;
  TableAccessibilityModel* model() const;
  QList<QObject*> children() const;
};

class TableNoticeAccessible : public QAccessibleObject {
 public:
  explicit TableNoticeAccessible(TableNotice* notice);

  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override;
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return {}; }
  QAccessibleInterface* parent() const override;
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

 private:
  const TableNotice* notice() const;
};

// Gives the table area, the panels and the groups their interfaces;
// installed once.
QAccessibleInterface* table_accessible_factory(const QString& class_name, QObject* object);

}  // namespace quillmoor
