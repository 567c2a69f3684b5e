#pragma once
// What the program installs before its windows open, and what it makes ready once it knows its
// project.

#include <filesystem>

// Every kind registered with the factory and the libraries, and the services a space asks for.
// Installed again after every release of the singletons.
void PrepararPrograma();

// The project's temporary folder, created when it is missing, becomes the error list's folder and
// the list is written there. When the folder cannot be created or the list not written there, one
// message says so and the list is kept in memory only, so no later message names a file that was
// not written; false then.
bool PrepararCarpetaTemporal(const std::filesystem::path& carpeta);
