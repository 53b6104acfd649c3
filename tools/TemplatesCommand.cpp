/*
 * Implements the corvane-templates command: it reads exactly one folder name from the arguments,
 * creates that folder, then builds each shipped template and saves it there under its file name.
 * It exits with 0 on success or help, 2 on a usage error, and 1 if creating or saving throws.
 */
#include "tools/TemplatesCommand.h"

#include <filesystem>
#include <ostream>

#include "tools/ShippedTemplates.h"

namespace {

void PrintUsage(std::ostream& stream) {
  stream << "Usage: corvane-templates [--] FOLDER\n"
            "Writes the invoice templates that ship with Corvane into FOLDER.\n";
}

}  // namespace

int RunTemplatesCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  std::string folderName;
  bool optionsEnded = false;
  // "--" ends option parsing, so later names that start with a dash are taken as the folder. An
  // empty argument or a second folder name is a usage error.
  for (const std::string& argument : arguments) {
    if (!optionsEnded && argument == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && (argument == "-h" || argument == "--help")) {
      PrintUsage(out);
      return 0;
    } else if (argument.empty() || (!optionsEnded && argument[0] == '-') || !folderName.empty()) {
      // Only an option-like argument before "--" gets the unknown-option line. The other errors
      // print just the usage text.
      if (!argument.empty() && argument[0] == '-' && !optionsEnded)
        err << "corvane-templates: unknown option " << argument << ".\n";
      PrintUsage(err);
      return 2;
    } else {
      folderName = argument;
    }
  }
  if (folderName.empty()) {
    PrintUsage(err);
    return 2;
  }
  try {
    const std::filesystem::path folder = folderName;
    // A folder that already exists is not an error here.
    std::filesystem::create_directories(folder);
    for (const ShippedTemplate& shipped : ShippedTemplates())
      BuildShippedTemplate(shipped).Save(folder / shipped.fileName);
  } catch (const std::exception& error) {
    err << "corvane-templates: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
