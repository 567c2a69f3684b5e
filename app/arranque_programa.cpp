/*
 * Gets the program ready in two steps: first the types and the space services, then the folder
 * where the error list is written. The second step writes the list at once, so its success shows
 * that the folder can be used.
 */
#include "app/arranque_programa.h"

#include <string>
#include <system_error>

#include "common/fichero_log.h"
#include "common/mensajes_aerovia.h"
#include "geometry/principal/programa_escritorio.h"
#include "model/servicios_espacio.h"

void PrepararPrograma() {
    // Static because only its address is handed over: the object must outlive this call, and a
    // later call installs the same one.
    static ServiciosEspacioDelPrograma servicios;
    RegistrarTiposDelPrograma();
    PonerServiciosEspacio(&servicios);
}

bool PrepararCarpetaTemporal(const std::filesystem::path& carpeta) {
    std::error_code error;
    std::filesystem::create_directories(carpeta, error);
    // The folder itself is tested, not the creation's error code: one that already exists passes,
    // a plain file at that path fails.
    if (!std::filesystem::is_directory(carpeta, error)) {
        MensajesAerovia().Mostrar("No se puede crear la carpeta temporal " + carpeta.string() +
                                      ": la lista de errores (Tessvo.log) no se escribir\xC3\xA1.",
                                  "Error", plataforma::Botones::Aceptar, plataforma::Icono::Error);
        return false;
    }
    // The function kept by the log outlives this call, so it holds its own copy of the path.
    FicheroLog::PonerRutaTemporal(
        [carpeta](std::string_view nombre) { return carpeta / std::string(nombre); });
    // The list says itself why it could not be written; it does not try again.
    if (!FicheroLog::Instancia().Escribir()) {
        FicheroLog::PonerRutaTemporal({});
        return false;
    }
    return true;
}
