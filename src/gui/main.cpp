// The program entry: a second start hands its command line to the running instance and ends;
// the first one seeds the random generator and runs the frame.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <string>

#include "app/frame/mat_frame.h"
#include "core/numbers/random.h"
#include "gui/frame/frame_host.h"
#include "gui/frame/mat_frame_window.h"
#include "gui/frame/mat_icon.h"
#include "gui/frame/single_instance.h"
#include "gui/toolkit/gui_host.h"
#include "gui/toolkit/qt_translations.h"

namespace {

// The arguments after the program's name, joined with single spaces: one file path.
std::string JoinedArguments(int argc, char** argv) {
  std::string path;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) path += ' ';
    path += argv[i];
  }
  return path;
}

// The running instance works in a folder of its own, so a relative path is made absolute before
// it is handed over; a text of one character or none opens nothing and stays as it is.
std::string ForHandOver(const std::string& path) {
  if (path.size() <= 1 || path[0] == '/') return path;
  return QFile::encodeName(QFileInfo(QFile::decodeName(path.c_str())).absoluteFilePath())
      .toStdString();
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tabulo;
  const std::string path = JoinedArguments(argc, argv);
  const QString socketName = SingleInstanceName();
  if (HandOver(socketName, ForHandOver(path))) return 0;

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
  server.Listen(socketName);

  frame.SetPendingFile(path);
  frame.show();
  return app.exec();
}
