/*
 * Presents the help text to screen readers as a document whose children are headings and
 * paragraphs. The factory picks an interface by class name; the document finds its children in the
 * browser's block list, and each block finds its parent and place through the browser. Qt's cache
 * owns the interfaces made here, so callers do not delete them.
 */
#include "app/how_to_play_accessible.h"

#include <algorithm>

#include "app/how_to_play.h"

namespace quillmoor {

namespace {

QAccessibleInterface* how_to_play_accessible_factory(const QString& class_name, QObject* object) {
  // The names are those of the meta-objects, namespace included. Renaming a class without changing
  // its string here would lose its interface, and the casts rely on the match.
  if (class_name == QLatin1String("quillmoor::HowToPlayBrowser"))
    return new HowToPlayAccessible(static_cast<HowToPlayBrowser*>(object));
  if (class_name == QLatin1String("quillmoor::HowToPlayBlock"))
    return new HowToPlayBlockAccessible(static_cast<HowToPlayBlock*>(object));
  return nullptr;
}

}  // namespace

void install_how_to_play_accessible_factory() {
  // The static's initialiser runs once, however many browsers are built.
  static const bool installed = [] {
    QAccessible::installFactory(&how_to_play_accessible_factory);
    return true;
  }();
  Q_UNUSED(installed);
}

HowToPlayAccessible::HowToPlayAccessible(HowToPlayBrowser* browser)
    : QAccessibleWidget(browser, QAccessible::Document) {}

HowToPlayBrowser* HowToPlayAccessible::browser() const {
  return static_cast<HowToPlayBrowser*>(widget());
}

QAccessible::State HowToPlayAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.readOnly = true;
  return state;
}

int HowToPlayAccessible::childCount() const {
  return static_cast<int>(browser()->blocks().size());
}

QAccessibleInterface* HowToPlayAccessible::child(int index) const {
  const QList<HowToPlayBlock*>& blocks = browser()->blocks();
  if (index < 0 || index >= blocks.size()) return nullptr;
  return QAccessible::queryAccessibleInterface(blocks[index]);
}

int HowToPlayAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (child == nullptr) return -1;
  // An object of another class casts to null, which the list does not hold, so the answer is -1.
  return static_cast<int>(
      browser()->blocks().indexOf(qobject_cast<HowToPlayBlock*>(child->object())));
}

HowToPlayBlockAccessible::HowToPlayBlockAccessible(HowToPlayBlock* block)
    : QAccessibleObject(block) {}

HowToPlayBlock* HowToPlayBlockAccessible::block() const {
  return static_cast<HowToPlayBlock*>(object());
}

HowToPlayBrowser* HowToPlayBlockAccessible::browser() const {
  // Holds because HowToPlayBrowser::write makes itself the parent of each block; a block with
  // another parent would break this cast.
  return static_cast<HowToPlayBrowser*>(block()->parent());
}

QAccessibleInterface* HowToPlayBlockAccessible::parent() const {
  return QAccessible::queryAccessibleInterface(browser());
}

QString HowToPlayBlockAccessible::text(QAccessible::Text t) const {
  return t == QAccessible::Name ? block()->text() : QString();
}

QAccessible::Role HowToPlayBlockAccessible::role() const {
  return block()->heading() != 0 ? QAccessible::Heading : QAccessible::Paragraph;
}

QAccessible::State HowToPlayBlockAccessible::state() const {
  QAccessible::State state;
  state.readOnly = true;
  // The rectangle is clipped to the viewport, so a block partly in sight does not count as
  // offscreen.
  state.offscreen = rect().isEmpty();
  state.invisible = !browser()->isVisible();
  return state;
}

QRect HowToPlayBlockAccessible::rect() const {
  return browser()->block_on_screen(*block());
}

void* HowToPlayBlockAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The cast must come before the pointer turns into void*, since the text interface is a second
  // base and may lie at another address.
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleObject::interface_cast(type);
}

void HowToPlayBlockAccessible::selection(int, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = 0;
}

QString HowToPlayBlockAccessible::text(int startOffset, int endOffset) const {
  const QString& all = block()->text();
  // The start is clamped first, so that the bounds for the end are in order. In a text of 10
  // characters, 4 to -1 gives the last six and 4 to 2 gives an empty string.
  const int start = std::clamp(startOffset, 0, static_cast<int>(all.size()));
  const int end = endOffset < 0 ? static_cast<int>(all.size())
                                : std::clamp(endOffset, start, static_cast<int>(all.size()));
  return all.mid(start, end - start);
}

int HowToPlayBlockAccessible::characterCount() const {
  return static_cast<int>(block()->text().size());
}

// The block's place stands for each of its characters: the reader's
// highlight then frames the paragraph it reads.
QRect HowToPlayBlockAccessible::characterRect(int) const {
  return rect();
}

int HowToPlayBlockAccessible::offsetAtPoint(const QPoint& point) const {
  // The point is in screen coordinates, as the rectangle is. A hit anywhere in the block reports
  // its first character.
  return rect().contains(point) ? 0 : -1;
}

void HowToPlayBlockAccessible::scrollToSubstring(int, int) {
  // Whatever the range, the block's top is brought to the top of the view, as far as the scroll
  // bar reaches.
  browser()->scroll_to(*block());
}

QString HowToPlayBlockAccessible::attributes(int, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = characterCount();
  // The whole block is one run without attributes, whatever offset is asked for.
  return {};
}

}  // namespace quillmoor
