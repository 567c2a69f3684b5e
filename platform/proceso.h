#pragma once
// Starting another program and waiting for it: directly, never through a shell, so no character
// of the argument changes what runs.

#include <filesystem>
#include <optional>
#include <string>

namespace plataforma {

// Runs the program with the text as its one argument, in the folder, and waits with no time-out.
// The exit code; nothing when the program could not be started or did not exit normally (a
// signal ended it).
std::optional<int> EjecutarYEsperar(const std::filesystem::path& programa,
                                    const std::string& argumento,
                                    const std::filesystem::path& carpeta);

}  // namespace plataforma
