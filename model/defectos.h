#pragma once
// The project defaults: default constructions per element kind, the default window with its
// shading and louvres, default transmittances, weight and position codes, cost factors, grid and
// marking settings and report switches. One object per process (ObtenerDefectos), read from and
// written as the project's DEFECTOS block.
//
// The fields are public: the geometry window, the enclosure generation and the building set and
// read them directly. Besides them, by display name:
// - ObtenerTexto: "Nombre", the eight construction keys ("PEConstruccionV" ... "ForjadosTerreno"),
//   "VTipo", and "RadioSeleccion" as a shown number;
// - ObtenerReal: the real fields listed with a display name in defectos.cpp;
// - PonerTexto: the eight construction keys, and "RadioSeleccion" from a typed number.

#include <string>
#include <string_view>

#include "common/contenedor.h"

class Defectos : public Contenedor {
  public:
    // Every text empty and every number 0; only ObtenerDefectos makes one, with initial values.
    explicit Defectos(std::string nombre);
    ~Defectos() override;

    // Every field of the block to its initial value, no cost profiles, TamCuad green.
    void PonerValoresIniciales();

    void ObtenerTexto(std::string_view nombre, std::string& valor) const override;
    void ObtenerReal(std::string_view nombre, float& valor) const override;
    void PonerTexto(std::string_view nombre, std::string_view valor) override;

    // A key missing from the block leaves its field as it was.
    void LeerDeBDL(LeerBDL& lector) override;
    // Always under the name "Por Defecto"; NPERF and the cost profiles are not written.
    void EscribirBDL(std::ostream& salida) override;

    // Default constructions by kind ("Ninguno" for none).
    float PEInclinacion = 0.0F;
    std::string PEConstruccionV;
    std::string PEConstruccionH;
    std::string CUConstruccion;
    std::string TEConstruccion;
    std::string MedianerasConstruccion;
    std::string ParticionesInterioresConstruccion;
    std::string ForjadosExteriores;
    std::string ForjadosTerreno;

    // The default window: position, size, setback, the lengths of its shading, angle and type.
    float VX = 0.0F;
    float VY = 0.0F;
    float VAnchura = 0.0F;
    float VAltura = 0.0F;
    float VRetranqueo = 0.0F;
    float VlongLD = 0.0F;
    float VlongLA = 0.0F;
    float VlongLB = 0.0F;
    float VlongLH = 0.0F;
    float VlongOD = 0.0F;
    float VlongOA = 0.0F;
    float VlongOB = 0.0F;
    float VlongOW = 0.0F;
    float VlongRD = 0.0F;
    float VlongRA = 0.0F;
    float VlongRB = 0.0F;
    float VlongRH = 0.0F;
    float Vangulo = 0.0F;
    std::string VTIPO;
    // Its louvres.
    std::string PositionLamas;
    float LamasWidth = 0.0F;
    float LamasDistance = 0.0F;
    float LamasAngle = 0.0F;
    float LamasTransmisivity = 0.0F;
    float LamasReflectivity = 0.0F;

    float ETAncho = 0.0F;
    float ETAlto = 0.0F;
    int REPREEJE = 0;
    float GAlturaEspacios = 0.0F;  // default height of spaces
    float Radio = 0.0F;
    // Distance in plan within which the point lists take a given point as one of their corners.
    float RadioSeleccion = 0.0F;

    // Per element kind: transmittance, weight code, position code.
    float UCubierta = 0.0F;
    float UCExterior = 0.0F;
    float UCTerreno = 0.0F;
    float UForjado = 0.0F;
    float UMedianera = 0.0F;
    int PesoCubierta = 0;
    int PesoCExterior = 0;
    int PesoCTerreno = 0;
    int PesoForjado = 0;
    int PesoMedianera = 0;
    int PosicionCubierta = 0;
    int PosicionCExterior = 0;
    int PosicionCTerreno = 0;
    int PosicionForjado = 0;
    int PosicionMedianera = 0;

    // Currency (Windows-1252 bytes) and cost factors.
    std::string Moneda;
    float COPCal = 0.0F;
    float COPRef = 0.0F;
    float CosteEnerCal = 0.0F;
    float CosteEnerRef = 0.0F;
    float CosteInstalCal = 0.0F;
    float CosteInstalRef = 0.0F;
    float FSimultCal = 0.0F;
    float FSimultRef = 0.0F;

    float TamCuad = 0.0F;  // grid size
    PropiedadColor colorTamCuad = kColorVerde;
    int Marcar3D = 0;
    int MarcarCub = 0;
    bool Triangular = false;

    // Report and calculation switches: written, never read back.
    bool cbDatosGeneralesD = false;
    bool cbCarConst = false;
    bool cbInformeDemanda = false;
    bool cbResEdiD = false;
    bool cbResPorEspD = false;
    bool cbResEsp = false;
    bool cbDesgloseConcept = false;
    bool cbDesgloseCompo = false;
    bool cbInformePunta = false;
    bool cbTPCal = false;
    bool cbTPRef = false;
    bool cbEvoCalLoc = false;
    bool cbEvoRefLoc = false;
    bool cbEvoCalBat = false;
    bool cbEvoRefBat = false;
    bool cbTPCalC = false;
    bool cbTPRefC = false;
    bool cbEvoCalLocC = false;
    bool cbEvoRefLocC = false;
    bool cbEvoCalBatC = false;
    bool cbEvoRefBatC = false;
    bool cbGraficosAd = false;
    bool calDemanda = false;
    bool calPunta = false;

    // Profile costs, read from the block only: NPERF entries, each a shown number.
    int NPERF = 0;
    ListaTextos CostePerfiles;

    // The building's orientation, copied in when the building reads its block.
    float azimutEdificio = 0.0F;
};

// The defaults, created with their initial values on first use. A reference kept across
// LiberarDefectos is no longer valid.
Defectos& ObtenerDefectos();
// Destroys the defaults, if any; the next ObtenerDefectos creates fresh ones.
void LiberarDefectos();
