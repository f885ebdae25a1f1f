#pragma once
// Where a file that is written whole really goes. A symbolic link is
// followed to the file it names, which is then replaced in its own folder,
// the link staying a link. An existing target that is not a regular file
// (a device, a named pipe, a socket, a folder) is never replaced: such a
// name is refused before anything is written. So is a file its owner may
// not write, as the record files refuse one.

#include <sys/types.h>

#include <string>

namespace files {

struct OutputTarget {
  std::string name;  // as given
  std::string path;  // the file replaced: `name`, or the end of its links
  bool exists = false;
  uid_t owner = 0;   // of the existing file
  gid_t group = 0;
  dev_t device = 0;  // which file it is
  ino_t inode = 0;
};

// The target of `name`; ends the run with 5 (access denied), naming it,
// for what may not be replaced, and with 3 for links that go round or
// lead too far.
OutputTarget ResolveOutputTarget(const std::string& name);

// "a character device", "a folder", ...: what an existing file that is
// not a regular one is, from its mode.
std::string FileKindText(mode_t mode);

}  // namespace files
