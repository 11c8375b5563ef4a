// The program entry: "--version" and "--help" answer and end; a later start in the same desktop
// session hands its files to the running instance and ends; the first one seeds the random
// generator and runs the frame.
#include <sys/stat.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line_files.h"
#include "app/frame/mat_frame.h"
#include "app/program/program_options.h"
#include "app/single_instance_channel.h"
#include "core/numbers/random.h"
#include "gui/frame/frame_host.h"
#include "gui/frame/mat_frame_window.h"
#include "gui/frame/mat_icon.h"
#include "gui/frame/single_instance.h"
#include "gui/toolkit/gui_host.h"
#include "gui/toolkit/qt_translations.h"

namespace {

constexpr int kAnswerMs = 5000;

bool Exists(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0;
}

// The running instance works in a folder of its own, so a relative path is made absolute before
// it is handed over; a text of one character or none opens nothing and stays as it is.
std::string ForHandOver(const std::string& path) {
  if (path.size() <= 1 || path[0] == '/') return path;
  return QFile::encodeName(QFileInfo(QFile::decodeName(path.c_str())).absoluteFilePath())
      .toStdString();
}

// --version and --help answer on standard output; true when one did.
bool AnswerOption(const std::vector<std::string>& arguments) {
  switch (tabulo::OptionOf(arguments)) {
    case tabulo::ProgramOption::kVersion:
      std::printf("%s\n", tabulo::VersionLine("tabulo").c_str());
      return true;
    case tabulo::ProgramOption::kHelp:
      std::fputs(tabulo::DesktopUsage().c_str(), stdout);
      return true;
    case tabulo::ProgramOption::kNone:
      break;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tabulo;
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (AnswerOption(arguments)) return 0;
  const std::vector<std::string> files = FilesOfCommandLine(arguments, Exists);
  // A start without files still raises the running frame.
  std::vector<std::string> texts;
  for (const std::string& f : files) texts.push_back(ForHandOver(f));
  if (texts.empty()) texts.emplace_back();

  const InstancePlace place = CurrentInstancePlace();
  const InstanceStart start = StartInstance(place, texts, kAnswerMs);
  if (start.kind == InstanceStart::kHandedOver) return 0;
  if (start.kind == InstanceStart::kAlone) {
    InstancePlace shown = place;
    shown.problem = start.problem;
    std::fprintf(stderr, "%s\n", NoInstanceNote(shown).c_str());
  }

  SeedRandomFromEnvironment();
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  InstallStandardTranslations();
  // Desktops match the windows to the installed entry "tabulo.desktop" (name, icon, file types).
  QGuiApplication::setDesktopFileName(QStringLiteral("tabulo"));
  app.setWindowIcon(ProgramIcon("MATICON"));

  GuiHost gui;
  FrameHost host(gui);
  MatFrame model(host);
  TMatFrame frame(model, host);
  host.SetFrame(&frame);
  gui.SetWindow(&frame, "FMMENU");

  SingleInstanceServer server;
  server.received = [&frame](const std::string& text) { frame.ReceiveHandOver(text); };
  if (start.kind == InstanceStart::kServe) server.Serve(start.listenFd, place.socket);

  // One file opens on the frame's first paint; several open one after the other, in order, as
  // soon as the event loop runs.
  if (files.size() == 1) frame.SetPendingFile(files[0]);
  frame.show();
  for (size_t i = 0; files.size() > 1 && i < files.size(); ++i)
    QTimer::singleShot(0, &frame, [&frame, path = files[i]] { frame.ReceiveHandOver(path); });
  return app.exec();
}
