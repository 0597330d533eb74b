/*
 * While the QApplication is being constructed, Qt's messages are copied into a list instead of
 * being printed. A fatal one ends the process with a single line on stderr. Otherwise the earlier
 * handler is put back and the list is replayed through it in the order of arrival.
 */
#include "app/window_system.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace quillmoor {

namespace {

// The log context holds bare char pointers, so the strings are copied to outlive the handler call.
// A null file or function is replayed as an empty string.
struct HeldMessage {
  QtMsgType type;
  QByteArray file, function, category;
  int line;
  QString text;
};

// Qt may call the handler from more than one thread, so the list is touched only under this lock.
std::mutex held_mutex;
QList<HeldMessage> held_messages;

// Which displays there were to try, as the one line says.
QString displays_tried() {
  const QString x11 = qEnvironmentVariable("DISPLAY");
  const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
  if (x11.isEmpty() && wayland.isEmpty())
    return QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set");
  const auto shown = [](const char* name, const QString& value) {
    return value.isEmpty() ? QStringLiteral("%1 not set").arg(QLatin1String(name))
                           : QStringLiteral("%1=%2").arg(QLatin1String(name), value);
  };
  return shown("DISPLAY", x11) + QStringLiteral(", ") + shown("WAYLAND_DISPLAY", wayland);
}

void hold_message(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  // The only fatal error while the application is made: no platform plugin
  // could be started.
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "quillmoor: cannot open the window: Qt could not open a display (%s)\n",
                 qPrintable(displays_tried()));
    // Returning would let Qt go on to abort. _Exit runs no destructors or exit handlers, which
    // suits an application that is only half constructed.
    std::_Exit(kNoDisplayStatus);
  }
  const std::lock_guard lock(held_mutex);
  held_messages.append(
      {type, context.file, context.function, context.category, context.line, text});
}

}  // namespace

std::unique_ptr<QApplication> make_application(int& argc, char* argv[]) {
  // Qt hands back its own default handler when none was installed.
  const QtMessageHandler shown = qInstallMessageHandler(hold_message);
  auto application = std::make_unique<QApplication>(argc, argv);
  // This comes before the replay, which holds the lock: a message raised during it would otherwise
  // enter hold_message and wait for the same mutex forever.
  qInstallMessageHandler(shown);
  const std::lock_guard lock(held_mutex);
  for (const HeldMessage& message : std::as_const(held_messages))
    shown(message.type,
          QMessageLogContext(message.file.constData(), message.line, message.function.constData(),
                             message.category.constData()),
          message.text);
  held_messages.clear();
  return application;
}

}  // namespace quillmoor
