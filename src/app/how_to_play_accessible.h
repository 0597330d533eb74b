// What a screen reader finds in How to Play: a document named by its title,
// whose children are its headings and paragraphs in reading order, so that a
// reader can move by heading. Each block offers its text to read.
#pragma once

#include <QAccessibleObject>
#include <QAccessibleWidget>

namespace quillmoor {

class HowToPlayBlock;
class HowToPlayBrowser;

class HowToPlayAccessible : public QAccessibleWidget {
 public:
  explicit HowToPlayAccessible(HowToPlayBrowser* browser);

  QAccessible::State state() const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

 private:
  HowToPlayBrowser* browser() const;
};

class HowToPlayBlockAccessible : public QAccessibleObject, public QAccessibleTextInterface {
 public:
  explicit HowToPlayBlockAccessible(HowToPlayBlock* block);

  QAccessibleInterface* parent() const override;
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  QRect rect() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // The block's text, which is read only: no selection, the caret at its
  // start.
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  // Brings the block into sight, as a reader asks when it moves to it.
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

 private:
  HowToPlayBlock* block() const;
  HowToPlayBrowser* browser() const;
};

// Once for the program: the readers' objects of How to Play.
void install_how_to_play_accessible_factory();

}  // namespace quillmoor
