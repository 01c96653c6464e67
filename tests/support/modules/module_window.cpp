// Shows a module in a real window: module_window MODULE cpu|gpu DATA_DIR

#include "runtime/display/stage.hpp"
#include "runtime/io/disk.hpp"
#include "runtime/loading/module_loader.hpp"
#include "runtime/platform/desktop.hpp"

#include <iostream>

// The try block spans the whole function, so a missing argument, for which at() throws, or a
// failure to read the module ends in a message and exit code 1.
int main(int count, char** values) try {
  const std::vector<std::string> arguments(values + 1, values + count);
  rt::runOnDesktop(
      {.environment = {.packageDir = rt::Environment::findPackage(), .dataDir = arguments.at(2)},
       .renderer = arguments.at(1) == "gpu" ? rt::RendererChoice::Gpu : rt::RendererChoice::Cpu,
       .title = "Module",
       .icon = "icon"},
      [&] { rt::mainStage().add<rt::ModuleLoader>()->loadBytes(rt::readFile(arguments.at(0))); });
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
