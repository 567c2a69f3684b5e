#pragma once
// The engine's calculation model of the building, built once per run from the input text (the
// input followed by the catalogue, LectorEntradaMotor). The constructor does all the work, in a
// fixed order: formulas, building parameters, floors and spaces with their envelope, operating
// and system conditions, one zone per space, then the derived geometry (partitions, contours,
// thermal bridges). The requirement check and the element kinds read the tables below directly.
//
// Object names are kept as the reader returns them, with their double quotes; references read
// from keys keep the quotes they are written with, so both compare equal byte by byte.

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/checks/creacion_muros.h"
#include "engine/checks/edificio_parametros.h"
#include "engine/checks/element_contour.h"
#include "engine/checks/elemento.h"
#include "engine/checks/elemento_en_espacio.h"
#include "engine/checks/espacio_situacion.h"
#include "engine/checks/objetos_en_texto.h"
#include "engine/checks/recinto.h"
#include "engine/checks/zona.h"
#include "engine/checks/zona_condiciones.h"

class LeerBDL;
class PoliArea;

namespace motor {

class Directorios;

// Placement values of the floor being read, valid while its spaces are read.
struct SituacionPlanta {
    std::string nombre;
    float azimut = kNoDado;
    float x = kNoDado;
    float y = kNoDado;
    Punto2Exacto xyExacto{kNoDado, kNoDado};  // X, Y as written
    float z = 0.0F;
    float alturaEspacios = 0.0F;  // SPACE-HEIGHT
    std::string poligono;         // POLYGON name, as written
    std::unique_ptr<LeerBDL> bloquePoligono;
    std::size_t inicioBloque = 0;  // span of the FLOOR block in the text, from its header
    std::size_t finBloque = 0;
};

// Placement values of the space being read, valid while its walls and windows are created.
struct SituacionEspacio {
    std::string nombre;
    float azimut = kNoDado;
    float x = kNoDado;
    float y = kNoDado;
    Punto2Exacto xyExacto{kNoDado, kNoDado};  // X, Y as written
    float z = 0.0F;
    float altura = 0.0F;  // HEIGHT, else the floor's SPACE-HEIGHT
    std::string poligono;
    std::string claveVertice = "V1";  // floor vertex the space stands at
    bool enVertice = false;           // placed at a vertex of the floor polygon
    bool horario = false;             // its outline written clockwise, taken the other way round
    std::size_t inicioBloque = 0;     // span of the SPACE block in the text, from its header
    std::size_t finBloque = 0;
    ExtensionPlanta extension;  // of its floor outline in building coordinates
};

// The wall objects written inside one space's block, in text order per kind.
struct MurosEspacio {
    std::vector<ObjetoEnTexto> exteriores;  // EXTERIOR-WALL
    std::vector<ObjetoEnTexto> cubiertas;   // ROOF
    std::vector<ObjetoEnTexto> interiores;  // INTERIOR-WALL
    std::vector<ObjetoEnTexto> enterrados;  // UNDERGROUND-WALL
};

class Edificio {
  public:
    static constexpr float kTolerancia = 0.005F;  // m

    // metodo and modo as the driver passes them ("INDIRECTO", "DEMANDA"); only the mode is used.
    Edificio(std::string metodo, std::string modo, std::filesystem::path ficheroMeteo);
    ~Edificio();
    Edificio(const Edificio&) = delete;
    Edificio& operator=(const Edificio&) = delete;

    // The check of the minimum requirements; records every failure in Global2. Monthly tables,
    // January first; hrInterior is working storage and is overwritten.
    void ComprobarRequisitosMinimos(std::span<const float, 12> tExterior,
                                    std::span<const float, 12> tInterior,
                                    std::span<const float, 12> hrExterior,
                                    std::span<float, 12> hrInterior,
                                    const std::string& zonaClimatica,
                                    const std::filesystem::path& ficheroTablas);

    // ---- Placement of a space's points (the wall and window creation use the same chain) ------
    static void TransformarPuntos(Punto2 p0, Punto2 p1, Punto2 q0, Punto2 q1, float azimut, float x,
                                  float y, std::span<Point3> puntos);
    static void SituarConAzimut(Punto2 p0, Punto2 p1, float azimut, float x, float y,
                                std::span<Point3> puntos);
    // Frame from the polygon's vertex `clave` to the vertex after it.
    void SituarEnVertice(const std::string& poligono, const std::string& clave, float azimut,
                         float x, float y, std::span<Point3> puntos) const;
    // The vertex `clave` of the polygon and the one after it (V1 after the last); (0,0) and
    // (1,0) when the polygon has no such vertex.
    void LeerAristaPoligono(const std::string& poligono, const std::string& clave, Punto2& a,
                            Punto2& b) const;
    // The same in double precision, for measures that must not depend on where the building
    // stands.
    void LeerAristaPoligono(const std::string& poligono, const std::string& clave, Punto2Exacto& a,
                            Punto2Exacto& b) const;
    // The whole chain with the current floor and space: space, floor (at a floor vertex only),
    // then building. In site coordinates the points are taken from origenEspacio and land
    // relative to origenLocal.
    void SituarPuntosEspacio(std::span<Point3> puntos) const;
    // The same chain for one point of a space's polygon frame, in double precision.
    Punto2Exacto PosicionExacta(const SituacionPlanta& planta, const SituacionEspacio& espacio,
                                Punto2Exacto punto) const;
    // Fixes the current space's origin in the building's frame: the polygon's first vertex as
    // written.
    void FijarOrigenEspacio(Punto2Exacto primerVertice);
    // An edge of the space's polygon, or a point of its frame, as the space's points are taken.
    void LeerAristaEspacio(const std::string& clave, Punto2& a, Punto2& b) const;
    float XEspacio(double x) const { return static_cast<float>(x - origenEspacio.x); }
    float YEspacio(double y) const { return static_cast<float>(y - origenEspacio.y); }
    // SituarEnVertice at an edge of the space's polygon.
    void SituarEnLadoEspacio(const std::string& clave, float azimut, float x, float y,
                             std::span<Point3> puntos) const;
    // An element's own polygon (or a window on it) into the space's frame: drawn in that frame
    // (no LOCATION, X or Y), turned by the element's azimuth + 180 about
    // centroPoligonosPropios; else set at its side of the space, or at its X, Y.
    void SituarPoligonoPropio(const MuroDeVentanas& muro, std::span<Point3> puntos) const;
    // Two faces of an element from one point list: the first in the given order (reversed for
    // the side "BOTTOM"), the second in the opposite order; both prepared as outlines of the
    // element so named.
    static void CrearContornos(std::string_view lado, std::span<const Point3> puntos,
                               std::unique_ptr<PoliArea>& primera,
                               std::unique_ptr<PoliArea>& segunda,
                               const std::string& elemento = {});

    // Index of the space of that name (as written, quotes included), or -1.
    int BuscarEspacio(std::string_view nombre) const;

    // One window or door of the wall being created: placed in the wall's plane, registered as a
    // surface and appended to the element table.
    Elemento* CrearVentana(const std::string& nombre, const MuroDeVentanas& muro);

    // ---- The model -----------------------------------------------------------------------------
    Directorios* directorios = nullptr;
    float tolerancia = kTolerancia;
    Recinto recintoEdificio;  // face-1 outline of every element, by surface number
    int numSuperficies = 0;   // next surface number
    int indiceEspacio = 0;    // space being read, over all floors
    float azimutEdificio = kNoDado;
    float xRef = kNoDado;
    float yRef = kNoDado;
    Punto2Exacto refExacta{kNoDado, kNoDado};
    // A building in site coordinates is placed relative to a local origin: each space's points
    // from its polygon's first vertex (origenEspacio, in the polygon's frame) and the whole
    // building from its first space's (origenLocal, in building coordinates), so that single
    // precision holds its centimetres. Both stay (0, 0) near the map's origin. The frame is
    // fixed from every space before any element is made.
    bool enObra = false;
    Punto2Exacto origenLocal;
    Punto2Exacto origenEspacio;
    Punto2 desplazamientoEspacio;  // the space's origin from the building's, in building axes
    // What an own polygon drawn in the space's frame turns about (CentroGiroPoligonoPropio), in
    // the frame the outlines are written in.
    Punto2Exacto centroPoligonosPropios;
    std::string tipoEdificio = "Unifamiliar";  // TYPE-BUILD
    float dAislamientoPerimetral = 0.0F;
    float raAislamientoPerimetral = 0.0F;

    std::vector<std::string> nombresPlantas;   // FLOOR objects, text order
    std::vector<std::string> nombresEspacios;  // SPACE objects, text order = zone index
    std::vector<std::string> nombrePlantaEspacio;
    std::vector<int> multiplicado;  // MULTIPLIED, 0 when absent
    std::vector<float> areasEspacio;
    std::vector<float> alturasEspacio;
    std::vector<std::string> techoEspacio;                // top element of each space
    std::vector<std::vector<std::string>> suelosEspacio;  // floor elements of each space
    std::vector<MurosEspacio> murosEspacio;  // wall objects of each space (empty if multiplied)
    // Floor outline of each space in building coordinates (empty for a multiplied space).
    std::vector<std::vector<Point3>> contornosEspacio;

    // Surface numbers of the windows and doors, ascending; the second table stays empty.
    std::vector<int> ventanas;
    std::vector<int> superficiesMuros;
    std::vector<std::unique_ptr<Elemento>> elementos;
    // Interior walls the partitions replaced: out of the table, but their outlines stay
    // registered as surfaces.
    std::vector<std::unique_ptr<Elemento>> elementosRetirados;
    std::vector<ElementContour> contornos;  // edge contours, during construction only

    std::vector<std::string> nombresCondicionesOperacionales;  // default last
    std::vector<std::unique_ptr<CondicionesOperacionales>> condicionesOperacionales;
    std::vector<std::string> nombresCondicionesSistemas;  // default last
    std::vector<std::unique_ptr<CondicionesSistemas>> condicionesSistemas;

    int numeroPilares = 0;  // PILLARS-NUMBER of the space being turned into a zone
    std::vector<std::unique_ptr<Zona>> zonas;  // per space; null for a multiplied space

    bool sobrescribirParticiones = false;
    bool anadirParticiones = false;
    bool particionesPropias = true;

    // Reading context, meaningful only during construction.
    SituacionPlanta plantaActual;
    SituacionEspacio espacioActual;

  private:
    void DimensionarListas();
    void LeerNombres();
    void EvaluarFunciones();
    void LeerParametrosEdificio();
    void LeerPlantasYEspacios();
    void FijarMarcoEdificio();
    std::vector<ObjetoEnTexto> LeerPlanta(const ObjetoEnTexto& planta);
    void LeerEspacio(const ObjetoEnTexto& espacio);
    void CrearCondiciones();
    void PonerSuperficiesExcitacion();
    void CalcularFactoresCielo();
    void CrearZonas();
    void LeerParticionesInternas();
    void AsignarElementosZonas();

    // Steps filled by the element creation and the derived geometry (walls and windows of the
    // space being read; partitions; contours and thermal bridges; "puentes.dat").
    void CrearMuros();
    void CrearParticiones();
    void CrearContornosYPuentes();
    void EscribirPuentes();

    std::string modo_;
    LeerBDL& lector_;
    EntornoZonas entornoZonas_;
};

}  // namespace motor
