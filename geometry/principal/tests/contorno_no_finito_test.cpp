// The sample with one vertex of a host outline near the largest double: every point, length and
// area measured from that outline is infinite or no number. The import refuses the outline and
// names it; nothing is placed on it, no generation runs on it, and the export deletes nothing
// of the space that stands on it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/coordenadas.h"
#include "geometry/principal/exportar_bdl.h"
#include "geometry/principal/generar_cerramientos.h"
#include "geometry/principal/generar_forjados.h"
#include "geometry/principal/marcar_cubierta.h"
#include "geometry/principal/registro_escena.h"
#include "geometry/principal/tests/prueba_exportacion.h"
#include "model/edificio.h"
#include "model/planta.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// The sample with the second vertex of that outline (the garage's by default) at (1e308, 0).
std::string MuestraDanada(const std::string& poligono = "Poligono-6x3") {
    std::string texto = plataforma::LeerFichero(muestra::kBdl).value_or("");
    const std::size_t bloque = texto.find("\"" + poligono + "\" = POLYGON");
    const std::size_t vertice = texto.find("V2   =( 6, 0 )", bloque);
    EXPECT_NE(bloque, std::string::npos);
    EXPECT_NE(vertice, std::string::npos);
    return vertice == std::string::npos ? texto : texto.replace(vertice, 14, "V2   =( 1e308, 0 )");
}

bool Finitos(const Coordenadas& puntos) {
    for (int i = 0; i < puntos.NumeroPuntos(); ++i) {
        const Vec3d p = puntos.Punto(i);
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
            return false;
        }
    }
    return true;
}

// The elements, by path, whose points are not all finite.
void NoFinitos(const ObjetoBase& elemento, const std::string& ruta,
               std::vector<std::string>& encontrados) {
    const auto* planta = dynamic_cast<const Planta*>(&elemento);
    const Coordenadas* puntos =
        planta != nullptr ? &planta->ObtenerContorno() : elemento.ObtenerCoordenadas();
    if (puntos != nullptr && !Finitos(*puntos)) {
        encontrados.push_back(ruta);
    }
    for (int i = 0; i < elemento.NumeroHijos(); ++i) {
        const ObjetoBase& hijo = *elemento.ObtenerHijo(i);
        NoFinitos(hijo, ruta + "/" + hijo.ObtenerNombre(), encontrados);
    }
}

std::vector<std::string> Hijos(const ObjetoBase& padre) {
    std::vector<std::string> nombres;
    for (int i = 0; i < padre.NumeroHijos(); ++i) {
        nombres.push_back(padre.ObtenerHijo(i)->ObtenerNombre());
    }
    return nombres;
}

class ContornoNoFinito : public PruebaExportacion {
  protected:
    void SetUp() override {
        PruebaExportacion::SetUp();
        ImportarProyecto(MuestraDanada());
        garaje_ = ElEdificio().BuscarPorNombre("Planta-Baja");
        garaje_ = garaje_ != nullptr ? garaje_->BuscarPorNombre("Garaje") : nullptr;
        ASSERT_NE(garaje_, nullptr);
    }

    std::vector<std::string> NoFinitosDelModelo() {
        std::vector<std::string> encontrados;
        NoFinitos(ElEdificio(), "", encontrados);
        return encontrados;
    }

    ObjetoBase* garaje_ = nullptr;
};

TEST_F(ContornoNoFinito, LaImportacionLoNombraYNoSituaNadaSobreEl) {
    EXPECT_THAT(MensajesDeLaLista(),
                Contains(HasSubstr("Garaje: su contorno Poligono-6x3 da puntos, longitudes o "
                                   "\xE1reas que no son finitos")));
    // Not taken for an outline of aligned vertices either.
    EXPECT_THAT(MensajesDeLaLista(), Not(Contains(HasSubstr("alineados"))));
    EXPECT_EQ(NoFinitosDelModelo(), std::vector<std::string>{});
    EXPECT_EQ(garaje_->ObtenerCoordenadas()->NumeroPuntos(), 0);
    // Its enclosures are read, and kept, but stand on nothing.
    EXPECT_THAT(Hijos(*garaje_), Contains("Solera-Garaje"));
    // The rest of the building is placed.
    const ObjetoBase* estar =
        ElEdificio().BuscarPorNombre("Planta-Baja")->BuscarPorNombre("Estar-Cocina");
    ASSERT_NE(estar, nullptr);
    EXPECT_EQ(estar->ObtenerCoordenadas()->NumeroPuntos(), 4);
}

// The clean-up took the floor of the space for a copy of a wall and deleted it, naming nothing.
TEST_F(ContornoNoFinito, LaExportacionNoBorraNingunCerramientoDelEspacio) {
    const std::vector<std::string> antes = Hijos(*garaje_);
    ASSERT_THAT(antes, Contains("Solera-Garaje"));
    ASSERT_TRUE(ExportarBDL(*estado_, RutaFormaProyecto()));
    EXPECT_EQ(Hijos(*garaje_), antes);
    EXPECT_NE(LeerTexto(RutaFormaProyecto()).find("\"Solera-Garaje\" = UNDERGROUND-WALL"),
              std::string::npos);
    EXPECT_THAT(MensajesDeLaLista(), Not(Contains(HasSubstr("se elimina por repetido"))));
}

// Neither the walls nor the slabs are generated on it, and no finding blames the slab
// generation for what the outline lacks.
TEST_F(ContornoNoFinito, NingunaGeneracionCorreSobreEl) {
    const std::vector<std::string> antes = Hijos(*garaje_);
    estado_->plantaActual = "Planta-Baja";
    btnCrearMurosClick(*estado_);
    EXPECT_THAT(MensajesDeLaLista(),
                Contains(HasSubstr("Garaje: su contorno da puntos, longitudes o \xE1reas que no "
                                   "son finitos; no se generan sus cerramientos.")));
    estado_->plantaActual = "Planta-Primera";
    btnCrearMurosClick(*estado_);
    btnForjadosClick(*estado_);
    EXPECT_EQ(Hijos(*garaje_), antes);
    EXPECT_THAT(MensajesDeLaLista(), Not(Contains(HasSubstr("Garaje: la generaci\xF3n"))));
    EXPECT_EQ(NoFinitosDelModelo(), std::vector<std::string>{});
    ASSERT_TRUE(ExportarBDL(*estado_, RutaFormaProyecto()));
    EXPECT_EQ(NoFinitosDelModelo(), std::vector<std::string>{});
    EXPECT_THAT(MensajesDeLaLista(), Not(Contains(HasSubstr("se elimina por repetido"))));
}

// Nor is a roof made or taken again on it.
TEST_F(ContornoNoFinito, CrearCubiertaNoLoToca) {
    ObjetoBase* bano = ElEdificio().BuscarPorNombre("Planta-Primera")->BuscarPorNombre("Bano");
    ASSERT_NE(bano, nullptr);
    const std::vector<std::string> antesGaraje = Hijos(*garaje_);
    const std::vector<std::string> antesBano = Hijos(*bano);
    const std::string grupo = TextoPropiedad(*bano->BuscarPorNombre("Cubierta-Bano"), "Grupo");
    const std::vector<std::string> mensajes = MensajesDeLaLista();
    for (const char* planta : {"Planta-Baja", "Planta-Primera"}) {
        RegistroEscena registro;
        registro.elemento = ElEdificio().BuscarPorNombre(planta);
        ASSERT_NE(registro.elemento, nullptr);
        CrearCubierta(*estado_, registro);
    }
    EXPECT_EQ(Hijos(*garaje_), antesGaraje);
    EXPECT_EQ(Hijos(*bano), antesBano);
    EXPECT_EQ(TextoPropiedad(*bano->BuscarPorNombre("Cubierta-Bano"), "Grupo"), grupo);
    EXPECT_EQ(MensajesDeLaLista(), mensajes);
    EXPECT_EQ(NoFinitosDelModelo(), std::vector<std::string>{});
}

// The floors' outline damaged: both floors and the space drawn on it are named, and neither
// the floors nor anything on that outline is placed.
TEST_F(PruebaExportacion, UnContornoDePlantaNoFinitoSeNombraYNoSeSitua) {
    ImportarProyecto(MuestraDanada("Poligono-Parcela"));
    for (const char* elemento : {"Planta-Baja", "Planta-Primera", "Vivienda-Repetida"}) {
        EXPECT_THAT(MensajesDeLaLista(),
                    Contains(HasSubstr(std::string(elemento) +
                                       ": su contorno Poligono-Parcela da puntos, longitudes o "
                                       "\xE1reas que no son finitos")));
    }
    Edificio& edificio = ObtenerEdificio("Edificio");
    for (const char* nombre : {"Planta-Baja", "Planta-Primera"}) {
        const auto* planta = dynamic_cast<const Planta*>(edificio.BuscarPorNombre(nombre));
        ASSERT_NE(planta, nullptr);
        EXPECT_EQ(planta->ObtenerContorno().NumeroPuntos(), 0) << nombre;
    }
    std::vector<std::string> noFinitos;
    NoFinitos(edificio, "", noFinitos);
    EXPECT_EQ(noFinitos, std::vector<std::string>{});
}

}  // namespace
