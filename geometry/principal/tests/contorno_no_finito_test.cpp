// The sample with one vertex of a host outline near the largest double, or beyond the map's
// limit (where single-precision steps give infinities and NaN): the import refuses the outline
// and names it; nothing is placed on it, no generation runs on it, and the export deletes
// nothing of the space that stands on it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "common/coordenadas.h"
#include "geometry/principal/exportar_bdl.h"
#include "geometry/principal/generar_cerramientos.h"
#include "geometry/principal/generar_forjados.h"
#include "geometry/principal/marcar_cubierta.h"
#include "geometry/principal/registro_escena.h"
#include "geometry/principal/tests/prueba_exportacion.h"
#include "model/edificio.h"
#include "model/espacio.h"
#include "model/planta.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// The sample with the second vertex of that outline (the garage's by default) at (x, 0).
std::string MuestraDanada(const std::string& poligono = "Poligono-6x3",
                          const std::string& x = "1e308") {
    std::string texto = plataforma::LeerFichero(muestra::kBdl).value_or("");
    const std::size_t bloque = texto.find("\"" + poligono + "\" = POLYGON");
    const std::size_t vertice = texto.find("V2   =( 6, 0 )", bloque);
    EXPECT_NE(bloque, std::string::npos);
    EXPECT_NE(vertice, std::string::npos);
    return vertice == std::string::npos ? texto
                                        : texto.replace(vertice, 14, "V2   =( " + x + ", 0 )");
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

// The message boxes shown.
std::vector<std::string> Mostrados(const plataforma::MensajesRegistrados& mensajes) {
    std::vector<std::string> textos;
    for (const auto& llamada : mensajes.Llamadas()) {
        textos.push_back(llamada.texto);
    }
    return textos;
}

struct CasoVertice {
    const char* nombre;
    const char* x;
    const char* causa;            // in the import's finding
    const char* causaGeneracion;  // in the wall generation's
};

constexpr const char* kNoFinito = "da puntos, longitudes o \xE1reas que no son finitos";
constexpr const char* kFuera = "tiene v\xE9rtices a m\xE1s de 1e8 m del origen del mapa";
constexpr const char* kGeneracionNoFinito =
    "su contorno da puntos, longitudes o \xE1reas que no son finitos; no se generan sus "
    "cerramientos.";
constexpr const char* kGeneracionFuera =
    "su contorno queda a m\xE1s de 1e8 m del origen del mapa; no se generan sus cerramientos.";

class ContornoNoFinito : public PruebaExportacionCon<CasoVertice> {
  protected:
    void SetUp() override {
        PruebaExportacionCon<CasoVertice>::SetUp();
        ImportarProyecto(MuestraDanada("Poligono-6x3", GetParam().x));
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

TEST_P(ContornoNoFinito, LaImportacionLoNombraYNoSituaNadaSobreEl) {
    EXPECT_THAT(MensajesDeLaLista(), Contains(HasSubstr(std::string("Garaje: su contorno "
                                                                    "Poligono-6x3 ") +
                                                        GetParam().causa)));
    // Not taken for an outline of aligned vertices either, nor shown unnamed in a box.
    EXPECT_THAT(MensajesDeLaLista(), Not(Contains(HasSubstr("alineados"))));
    EXPECT_THAT(Mostrados(mensajes_), Not(Contains(HasSubstr("Coordenadas"))));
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
TEST_P(ContornoNoFinito, LaExportacionNoBorraNingunCerramientoDelEspacio) {
    const std::vector<std::string> antes = Hijos(*garaje_);
    ASSERT_THAT(antes, Contains("Solera-Garaje"));
    ASSERT_TRUE(ExportarBDL(*estado_, RutaFormaProyecto()));
    EXPECT_EQ(Hijos(*garaje_), antes);
    const std::string escrito = LeerTexto(RutaFormaProyecto());
    EXPECT_NE(escrito.find("\"Solera-Garaje\" = UNDERGROUND-WALL"), std::string::npos);
    // The outline is written as read; nothing made from it is.
    // A value that is no number, not a key such as INF-COEF.
    EXPECT_FALSE(
        std::regex_search(escrito, std::regex(R"([=(,]\s*-?(nan|inf))", std::regex::icase)));
    EXPECT_THAT(MensajesDeLaLista(), Not(Contains(HasSubstr("se elimina por repetido"))));
}

// Neither the walls nor the slabs are generated on it, and no finding blames the slab
// generation for what the outline lacks.
TEST_P(ContornoNoFinito, NingunaGeneracionCorreSobreEl) {
    const std::vector<std::string> antes = Hijos(*garaje_);
    estado_->plantaActual = "Planta-Baja";
    btnCrearMurosClick(*estado_);
    EXPECT_THAT(MensajesDeLaLista(),
                Contains(HasSubstr(std::string("Garaje: ") + GetParam().causaGeneracion)));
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
TEST_P(ContornoNoFinito, CrearCubiertaNoLoToca) {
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

// From the largest double down to just past the map's limit: single precision overflows from
// 3.4e38, and from 1e13 slabs were generated reaching there.
INSTANTIATE_TEST_SUITE_P(
    Tabla, ContornoNoFinito,
    ::testing::Values(CasoVertice{"CercaDelMayorDoble", "1e308", kNoFinito, kGeneracionNoFinito},
                      CasoVertice{"Googol", "1e100", kFuera, kGeneracionFuera},
                      CasoVertice{"MasAllaDeLaSimple", "3.5e38", kFuera, kGeneracionFuera},
                      CasoVertice{"AreaSimpleInfinita", "1e20", kFuera, kGeneracionFuera},
                      CasoVertice{"ForjadosLejanos", "1e13", kFuera, kGeneracionFuera},
                      CasoVertice{"JustoFuera", "100000006", kFuera, kGeneracionFuera}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The floors' outline damaged: both floors and the space drawn on it are named, and neither
// the floors nor anything on that outline is placed.
class ContornoDePlanta : public PruebaExportacionCon<CasoVertice> {};

TEST_P(ContornoDePlanta, SeNombraYNoSeSitua) {
    ImportarProyecto(MuestraDanada("Poligono-Parcela", GetParam().x));
    for (const char* elemento : {"Planta-Baja", "Planta-Primera", "Vivienda-Repetida"}) {
        EXPECT_THAT(MensajesDeLaLista(),
                    Contains(HasSubstr(std::string(elemento) + ": su contorno Poligono-Parcela " +
                                       GetParam().causa)));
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

INSTANTIATE_TEST_SUITE_P(
    Tabla, ContornoDePlanta,
    ::testing::Values(CasoVertice{"CercaDelMayorDoble", "1e308", kNoFinito, kGeneracionNoFinito},
                      CasoVertice{"LejosDelMapa", "1e13", kFuera, kGeneracionFuera}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The text with the first `buscado` after `desde` replaced.
std::string Reemplazado(std::string texto, const std::string& desde, const std::string& buscado,
                        const std::string& puesto) {
    const std::size_t inicio = texto.find(desde);
    const std::size_t donde = texto.find(buscado, inicio == std::string::npos ? 0 : inicio);
    EXPECT_NE(inicio, std::string::npos) << desde;
    EXPECT_NE(donde, std::string::npos) << buscado;
    return donde == std::string::npos ? texto : texto.replace(donde, buscado.size(), puesto);
}

struct CasoDesplazamiento {
    const char* nombre;
    const char* bloque;  // header of the block that holds the line
    const char* linea;   // as the sample writes it
    const char* puesta;  // in its place
    const char* hallazgo;
};

class DesplazamientoFueraDelMapa : public PruebaExportacionCon<CasoDesplazamiento> {};

// An offset or reference beyond the map is named and its default taken, as one that is no
// number: every space is placed, at a finite area.
TEST_P(DesplazamientoFueraDelMapa, SeNombraYSeTomaElValorPorDefecto) {
    const CasoDesplazamiento& c = GetParam();
    const std::string texto = plataforma::LeerFichero(muestra::kBdl).value_or("");
    ImportarProyecto(Reemplazado(texto, c.bloque, c.linea, c.puesta));
    EXPECT_THAT(MensajesDeLaLista(),
                Contains(HasSubstr(std::string(c.hallazgo) +
                                   " est\xE1 fuera de [-1e+08, 1e+08]; se toma el valor por "
                                   "defecto.")));
    Edificio& edificio = ObtenerEdificio("Edificio");
    EXPECT_EQ(edificio.ObtenerXRef(), 0.0);
    EXPECT_EQ(edificio.ObtenerYRef(), 0.0);
    std::vector<std::string> noFinitos;
    NoFinitos(edificio, "", noFinitos);
    EXPECT_EQ(noFinitos, std::vector<std::string>{});
    const auto* garaje = dynamic_cast<const Espacio*>(
        edificio.BuscarPorNombre("Planta-Baja")->BuscarPorNombre("Garaje"));
    ASSERT_NE(garaje, nullptr);
    EXPECT_FALSE(garaje->ContornoRechazado());
    EXPECT_EQ(garaje->ObtenerCoordenadas()->NumeroPuntos(), 4);
    EXPECT_NEAR(garaje->ObtenerArea(), 18.0, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, DesplazamientoFueraDelMapa,
    ::testing::Values(CasoDesplazamiento{"XRef", "= BUILD-PARAMETERS", "X-REF     = 0.000000",
                                         "X-REF     = 1e308", "BUILD-PARAMETERS: X-REF = 1e308"},
                      CasoDesplazamiento{"YRef", "= BUILD-PARAMETERS", "Y-REF     = 0.000000",
                                         "Y-REF     = -2e8", "BUILD-PARAMETERS: Y-REF = -2e8"},
                      CasoDesplazamiento{"XDelEspacio", "\"Garaje\" = SPACE",
                                         "X                 =              0", "X = 1e308",
                                         "\"Garaje\" = SPACE: X = 1e308"},
                      CasoDesplazamiento{"YDelEspacio", "\"Garaje\" = SPACE",
                                         "Y                 =              6", "Y = 1e20",
                                         "\"Garaje\" = SPACE: Y = 1e20"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A sound outline within the map that its placement carries beyond it: the spaces on it are
// refused and named, nothing stands on them, and the rest of the building is placed.
TEST_F(PruebaExportacion, UnContornoSituadoFueraDelMapaSeNombraYNoSeSitua) {
    const std::string texto =
        Reemplazado(MuestraDanada("Poligono-6x3", "2000"), "= BUILD-PARAMETERS",
                    "X-REF     = 0.000000", "X-REF     = 99999000");
    ImportarProyecto(texto);
    Edificio& edificio = ObtenerEdificio("Edificio");
    for (const auto& [planta, nombre] :
         {std::pair{"Planta-Baja", "Garaje"}, std::pair{"Planta-Primera", "Bano"}}) {
        EXPECT_THAT(MensajesDeLaLista(),
                    Contains(HasSubstr(std::string(nombre) +
                                       ": su contorno Poligono-6x3, una vez situado, queda a "
                                       "m\xE1s de 1e8 m del origen del mapa")));
        const auto* espacio =
            dynamic_cast<const Espacio*>(edificio.BuscarPorNombre(planta)->BuscarPorNombre(nombre));
        ASSERT_NE(espacio, nullptr);
        EXPECT_TRUE(espacio->ContornoRechazado()) << nombre;
        EXPECT_EQ(espacio->ObtenerCoordenadas()->NumeroPuntos(), 0) << nombre;
        for (int i = 0; i < espacio->NumeroHijos(); ++i) {
            const ObjetoBase& cerramiento = *espacio->ObtenerHijo(i);
            EXPECT_EQ(cerramiento.ObtenerCoordenadas()->NumeroPuntos(), 0)
                << cerramiento.ObtenerNombre();
        }
    }
    EXPECT_THAT(MensajesDeLaLista(), Not(Contains(HasSubstr("Estar-Cocina: su contorno"))));
    const ObjetoBase* estar =
        edificio.BuscarPorNombre("Planta-Baja")->BuscarPorNombre("Estar-Cocina");
    EXPECT_EQ(estar->ObtenerCoordenadas()->NumeroPuntos(), 4);
    EXPECT_THAT(Mostrados(mensajes_), Not(Contains(HasSubstr("Coordenadas"))));

    ObjetoBase* garaje = edificio.BuscarPorNombre("Planta-Baja")->BuscarPorNombre("Garaje");
    const std::vector<std::string> antes = Hijos(*garaje);
    estado_->plantaActual = "Planta-Baja";
    btnCrearMurosClick(*estado_);
    btnForjadosClick(*estado_);
    EXPECT_THAT(MensajesDeLaLista(),
                Contains(HasSubstr(std::string("Garaje: ") + kGeneracionFuera)));
    EXPECT_EQ(Hijos(*garaje), antes);
}

}  // namespace
