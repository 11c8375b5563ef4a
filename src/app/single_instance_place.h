#pragma once
#include <string>

// Where the single instance of one user's desktop session listens: a folder only that user can
// enter, and in it a socket whose name carries the session's display, beside the lock file that
// makes the starts of that session take turns.
namespace tabulo {

// The private folder: "tabulo" in `runtimeDir` when that is set and not empty, else
// "tabulo-" and the user id in `tempDir` (the system's temporary folder when empty).
std::string InstanceFolderPath(const std::string& runtimeDir, const std::string& tempDir,
                               unsigned uid);

// The socket's file name for a session: "instance" and, when a display is named, "-" and its
// name (the Wayland display first, else the X display) with every byte other than a letter,
// digit, '.', '_' or '-' written as "%XX", so that any display name is one safe file name.
std::string InstanceSocketName(const std::string& waylandDisplay, const std::string& xDisplay);

// The message-table entry that says why `folder` cannot hold the socket, or 0 when it is a
// folder (not a symbolic link) owned by the effective user with no access for anyone else.
int FolderProblem(const std::string& folder);

// Makes the folder (mode 0700) when it does not exist and checks it with FolderProblem: 0 when
// it may be used, else the entry that says why not.
int PreparePrivateFolder(const std::string& folder);

struct InstancePlace {
  std::string folder;
  std::string socket;  // the socket's full path; empty when there is no safe place
  std::string lock;    // the lock file beside it
  int problem = 0;     // the message-table entry that says why there is none
};

// The place of the socket at `socket`, whose folder must pass FolderProblem (it is not made).
InstancePlace PlaceOfSocket(const std::string& socket);

// The place of this process's session, from XDG_RUNTIME_DIR, TMPDIR, WAYLAND_DISPLAY and
// DISPLAY; the folder is made when missing.
InstancePlace CurrentInstancePlace();

// The line for standard error when `place` has no socket: "tabulo: segue sem instância única:",
// the folder and the reason, in UTF-8.
std::string NoInstanceNote(const InstancePlace& place);

}  // namespace tabulo
