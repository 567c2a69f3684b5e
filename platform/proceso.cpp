/*
 * Runs a program as a child process in a given folder and reports its exit code, or nothing when a
 * step of starting or waiting fails.
 */
#include "platform/proceso.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

extern char** environ;

namespace plataforma {

std::optional<int> EjecutarYEsperar(const std::filesystem::path& programa,
                                    const std::string& argumento,
                                    const std::filesystem::path& carpeta) {
    posix_spawn_file_actions_t acciones;
    if (posix_spawn_file_actions_init(&acciones) != 0) {
        return std::nullopt;
    }
    // The change of folder happens in the child alone; this process keeps its own.
    if (posix_spawn_file_actions_addchdir_np(&acciones, carpeta.c_str()) != 0) {
        posix_spawn_file_actions_destroy(&acciones);
        return std::nullopt;
    }
    std::string ruta = programa.string();
    std::string texto = argumento;
    char* argv[] = {ruta.data(), texto.data(), nullptr};
    pid_t hijo = 0;
    // posix_spawn returns its error number instead of setting errno.
    const int error = posix_spawn(&hijo, ruta.c_str(), &acciones, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&acciones);
    if (error != 0) {
        return std::nullopt;
    }
    int estado = 0;
    // A signal handled here can interrupt the wait, which must then resume.
    while (waitpid(hijo, &estado, 0) == -1) {
        if (errno != EINTR) {
            return std::nullopt;
        }
    }
    if (!WIFEXITED(estado)) {
        return std::nullopt;
    }
    return WEXITSTATUS(estado);
}

}  // namespace plataforma
