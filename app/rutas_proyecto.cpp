#include "app/rutas_proyecto.h"

#include "library/directorios.h"
#include "platform/ajustes.h"
#include "platform/ficheros.h"

RutasVentilacion RutasDelProyecto(const std::filesystem::path& xml) {
    const Directorios& carpetas = Directorios::Instancia();
    RutasVentilacion rutas;
    rutas.xml = xml;
    rutas.proyectoBDL = carpetas.RutaProyecto("NewBDL_UMZ.INP");
    rutas.carpetaTemporal = carpetas.RutaTemporal("");
    rutas.carpetaPrograma = plataforma::CarpetaEjecutable();
    rutas.carpetaLibreria = carpetas.RutaLibreria("");
    rutas.motor = plataforma::Ajustes::DelUsuario().LeerTexto(kSeccionPrograma, kValorMotor);
    return rutas;
}
