#include "app/arranque_programa.h"

#include "common/fichero_log.h"
#include "geometry/principal/programa_escritorio.h"
#include "library/directorios.h"
#include "model/servicios_espacio.h"

void PrepararPrograma() {
    static ServiciosEspacioDelPrograma servicios;
    RegistrarTiposDelPrograma();
    PonerServiciosEspacio(&servicios);
    FicheroLog::PonerRutaTemporal(
        [](std::string_view nombre) { return Directorios::Instancia().RutaTemporal(nombre); });
}
