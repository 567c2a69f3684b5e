// Feeds arbitrary bytes to the geometry window as a project's BDL text: the import, then the wall
// generation over each floor and the slab generation over the building, as a user would run
// them on a damaged project. What the program reports is an accepted answer; a crash, a hang or
// a sanitizer report is not.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "bench/programa_importacion.h"
#include "common/leer_bdl.h"
#include "common/lista_textos.h"
#include "generaldata/datos_generales.h"
#include "geometry/principal/estado_ventana_principal.h"
#include "geometry/principal/generar_cerramientos.h"
#include "geometry/principal/generar_forjados.h"
#include "geometry/principal/importar_bdl.h"
#include "model/edificio.h"

namespace {

// Enough floors to reach pairing across floors and slabs between them, few enough to keep each
// input quick.
constexpr int kMaxPlantas = 6;

void Ejercitar(std::string_view bytes) {
    banco::Programa programa;
    DatosGenerales::Instancia().PonerTexto("NombrePro", "Casa");
    EstadoVentanaPrincipal estado;
    {
        const auto lector = LeerBDL::CrearDeTexto(bytes, OpcionesLectorAerovia());
        ImportarBDL(estado, *lector);
    }
    ListaTextos plantas;
    ObtenerEdificio("Edificio").ListarNombres(plantas);
    for (std::size_t i = 0; i < plantas.size() && i < kMaxPlantas; ++i) {
        estado.plantaActual = plantas[i];
        btnCrearMurosClick(estado);
    }
    btnForjadosClick(estado);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    Ejercitar(std::string_view(reinterpret_cast<const char*>(datos), tamano));
    return 0;
}
