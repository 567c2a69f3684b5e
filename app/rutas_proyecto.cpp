/*
 * Collects the paths the ventilation calculation works with, and words the reasons why a project
 * cannot be opened or has no temporary folder. The project's folders come from the state of the
 * Directorios singleton, not from the path passed in, so it must already be set to the same
 * project. An empty reason means no obstacle.
 */
#include "app/rutas_proyecto.h"

#include <system_error>

#include "library/directorios.h"
#include "platform/ajustes.h"
#include "platform/ficheros.h"

RutasVentilacion RutasDelProyecto(const std::filesystem::path& xml) {
    const Directorios& carpetas = Directorios::Instancia();
    RutasVentilacion rutas;
    rutas.xml = xml;
    rutas.proyectoBDL = carpetas.RutaProyecto("NewBDL_UMZ.INP");
    // Outside a "Proyectos" folder the temporary path keeps its default value, the case
    // MotivoSinCarpetaTemporal explains.
    if (carpetas.EnCarpetaProyectos()) {
        rutas.carpetaTemporal = carpetas.RutaTemporal("");
    }
    rutas.carpetaPrograma = plataforma::CarpetaEjecutable();
    rutas.carpetaLibreria = carpetas.RutaLibreria("");
    // Taken as the settings give it; whether such a program exists is not checked here.
    rutas.motor = plataforma::Ajustes::DelUsuario().LeerTexto(kSeccionPrograma, kValorMotor);
    return rutas;
}

std::string MotivoSinProyecto(const std::filesystem::path& xml) {
    if (xml.empty()) {
        return "No se ha indicado ning\xC3\xBAn proyecto: el programa se abre con la ruta del "
               "fichero XML del proyecto.";
    }
    std::error_code error;
    // The error code overload does not throw on a path that cannot be examined; it returns false,
    // and the file is reported as missing.
    if (!std::filesystem::is_regular_file(xml, error)) {
        return "No existe el fichero del proyecto " + xml.string() + ".";
    }
    return {};
}

std::string MotivoSinCarpetaTemporal(const std::filesystem::path& xml) {
    // The singleton's state decides; the path only supplies the folder named in the message.
    if (Directorios::Instancia().EnCarpetaProyectos()) {
        return {};
    }
    return "La carpeta del proyecto " + xml.parent_path().string() +
           " no est\xC3\xA1 dentro de una carpeta \"Proyectos\": no se crea la carpeta "
           "temporal \"Temporales\", la lista de errores (Tessvo.log) no se escribir\xC3\xA1 y no "
           "se podr\xC3\xA1 calcular.";
}
