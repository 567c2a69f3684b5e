#pragma once
// The folder service's surroundings for a library test: an empty command line (the program
// library folder is the test program's folder plus "Libreria", where the build puts the shipped
// library files) and a registry that names a documents folder.

#include "library/registro.h"
#include "platform/ajustes.h"
#include "platform/linea_comandos.h"

inline void PonerEntornoDePrueba() {
    plataforma::FijarLineaComandos("");
    Registro::PonerEntorno({[] {
                                return plataforma::Ajustes::DeTexto(
                                    "[HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\"
                                    "CurrentVersion\\Explorer\\Shell Folders]\n"
                                    "Personal=/home/prueba/Documentos\n");
                            },
                            nullptr, nullptr});
}
