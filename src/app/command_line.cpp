#include "app/command_line.h"

#include <QCommandLineParser>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

namespace quillmoor {

namespace {

constexpr int kUsageError = 2;

void report_usage_error(const QString& what) {
  std::fprintf(stderr, "quillmoor: %s\nTry 'quillmoor --help' for more information.\n",
               qPrintable(what));
}

}  // namespace

void use_offscreen_for_help_and_version(int argc, char* argv[]) {
  if (argc < 2) return;
  static constexpr std::array<std::string_view, 5> kTextOptions = {"-h", "--help", "--help-all",
                                                                   "-v", "--version"};
  const bool asks_for_text = std::any_of(argv + 1, argv + argc, [](const char* argument) {
    return std::ranges::find(kTextOptions, argument) != kTextOptions.end();
  });
  if (asks_for_text && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

std::optional<int> handle_command_line(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("A card game for one person against three computer players.\n"
                     "Keys and rules: see quillmoor(6)."));
  parser.addHelpOption();
  parser.addVersionOption();
  // QCommandLineParser's own error exit is status 1; a usage error is 2 here.
  if (!parser.parse(arguments)) {
    report_usage_error(parser.errorText());
    return kUsageError;
  }
  if (!parser.positionalArguments().isEmpty()) {
    report_usage_error(
        QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    return kUsageError;
  }
  // Prints the help or the version and exits when one was asked for.
  parser.process(arguments);
  return std::nullopt;
}

}  // namespace quillmoor
