// assetc: builds the program's menu, screen and template files from their
// readable sources.
//
//   assetc menu <menus.txt> <Menu.Dta>
//   assetc screen <Form.00N.scr> <Form.00N>
//   assetc template <Name.tpl> <Name.Tmp> [<screens folder>]
//
// A template's `form` line names a screen source in the screens folder
// (by default ../screens beside the template's own folder). On a fault
// the tool prints "file:line: reason", writes nothing and exits with 1.

#include <cstdio>
#include <filesystem>
#include <string>

#include "menu_source.h"
#include "screen_source.h"
#include "source_file.h"
#include "template_source.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: assetc menu <menus.txt> <Menu.Dta>\n"
               "       assetc screen <Form.00N.scr> <Form.00N>\n"
               "       assetc template <Name.tpl> <Name.Tmp> [<screens folder>]\n");
  return 2;
}

std::string ImageBytes(const assetc::ScreenImage& image) { return std::string(image.bytes.begin(), image.bytes.end()); }

std::string BuildTemplate(const std::string& sourcePath, const std::filesystem::path& screens) {
  auto loadForm = [&](const std::string& formName) {
    return assetc::ParseScreenSource(assetc::ReadSourceFile((screens / (formName + ".scr")).string()));
  };
  return assetc::BuildTemplateFile(assetc::ReadSourceFile(sourcePath), loadForm);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return Usage();
  std::string command = argv[1];
  std::string source = argv[2];
  std::string output = argv[3];
  try {
    std::string bytes;
    if (command == "menu" && argc == 4) {
      bytes = assetc::BuildMenuFile(assetc::ReadSourceFile(source));
    } else if (command == "screen" && argc == 4) {
      bytes = ImageBytes(assetc::ParseScreenSource(assetc::ReadSourceFile(source)));
    } else if (command == "template" && argc <= 5) {
      std::filesystem::path screens =
          argc == 5 ? std::filesystem::path(argv[4]) : std::filesystem::path(source).parent_path() / ".." / "screens";
      bytes = BuildTemplate(source, screens);
    } else {
      return Usage();
    }
    assetc::WriteAsset(output, bytes);
    return 0;
  } catch (const assetc::SourceError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
