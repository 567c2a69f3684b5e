#pragma once
// The operating condition of a space: one named set of internal loads (occupancy, lighting,
// equipment, furniture), infiltration, thermostat and operating schedules, space type, peak-load
// settings and heating/cooling weighting factors. Floors and spaces name their condition; the
// condition names its schedules (annual schedules of the standard library) and load descriptions.
//
// It is stored as two blocks of one name, SPACE-CONDITIONS and SYSTEM-CONDITIONS, and reached by
// display name (UTF-8, exact). Values are the bytes of the files (Windows-1252); the model keeps
// display texts where the blocks keep codes (lighting types, infiltration methods, space types).
// Typed numbers are checked against a minimum, a maximum and a default, and each editable value
// keeps its provenance colour.

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "common/objeto_base.h"
#include "library/tipos_objeto.h"

class CondicionOperacion : public ObjetoBase {
  public:
    // Every value at its default, every colour green; "Nombre espacio" and "Nombre sistema" take
    // the name.
    explicit CondicionOperacion(std::string nombre);

    // --- Properties by display name ----------------------------------------------------------
    // Reals as text with their pattern ("0" or "0.00").
    void ObtenerTexto(std::string_view nombre, std::string& valor) const override;
    void ObtenerReal(std::string_view nombre, float& valor) const override;
    void ObtenerEntero(std::string_view nombre, int& valor) const override;   // "Nivel"
    void ObtenerLogico(std::string_view nombre, bool& valor) const override;  // unit flags
    void ObtenerColor(std::string_view nombre, PropiedadColor& color) const override;
    // Texts with their default text, numbers validated; names stored unchanged.
    void PonerTexto(std::string_view nombre, std::string_view valor) override;
    void PonerReal(std::string_view nombre, float valor) override;   // "Área"
    void PonerLogico(std::string_view nombre, bool valor) override;  // "Utilizado"

    // --- BDL ---------------------------------------------------------------------------------
    void LeerBDLCondicionesEspacio(LeerBDL& lector) override;
    // The weighting factors too, when the SPACE-CONDITIONS block gave none: the writer puts them
    // here.
    void LeerBDLCondicionesSistema(LeerBDL& lector) override;
    // SPACE-CONDITIONS, then SYSTEM-CONDITIONS; the weighting factors when asked. The schedules
    // are checked first.
    void EscribirBDLSinLibreria(std::ostream& salida, bool ponderaciones) override;

    // The name and every operating-condition property of the other object that its getters
    // answer; the block names, colours and flags of this condition stay.
    void CopiarDe(const ObjetoBase& otro) override;

    // --- Checks and totals -------------------------------------------------------------------
    // Each undefined schedule reference and peak-load type becomes a line of the error list;
    // the annual schedules of the standard library that it names are marked used.
    void ComprobarHorarios();
    // "Ocupación" or "Equipo": the total becomes the sum of its latent, radiant and convective
    // parts. Any other text does nothing.
    void ActualizarPotencia(std::string_view grupo);

    float FraccionConvectivaIluminacion() const { return fraccionConvectivaIluminacion_; }
    bool CaudalPorArea() const { return caudalPorArea_; }

  private:
    struct PropiedadReal;
    struct PropiedadTexto;
    static std::span<const PropiedadReal> Reales();
    static std::span<const PropiedadTexto> Textos();
    static const PropiedadReal* BuscarReal(std::string_view nombre);
    static const PropiedadTexto* BuscarTexto(std::string_view nombre);

    std::string nombreEspacio_;
    std::string nombreSistema_;
    std::string nombreV_;
    float area_ = 0.0F;

    std::string horarioOcupacion_ = "Ninguno";
    std::string descripcionOcupacion_ = "Definido por usuario";
    float valorOcupacion_ = 1.0F;
    float latenteOcupacion_ = 45.42F;
    float convectivoOcupacion_ = 40.79F;
    float radianteOcupacion_ = 31.0F;
    float potenciaOcupacion_ = 0.0F;  // the sum, made by the constructor
    bool persona_ = true;

    std::string horarioIluminacion_ = "Ninguno";
    float valorIluminacion_ = 0.05F;
    std::string tipoIluminacion_ = "Fluorescente suspendida";
    bool kwIluminacion_ = true;
    float fraccionConvectivaIluminacion_ = 0.2F;
    float horasIluminacion_ = 0.0F;

    std::string horarioEquipo_ = "Ninguno";
    std::string descripcionEquipo_ = "Definido por usuario";
    float valorEquipo_ = 0.05F;
    float potenciaEquipo_ = 5.0F;
    float latenteEquipo_ = 10.0F;
    float convectivoEquipo_ = 30.0F;
    float radianteEquipo_ = 60.0F;
    bool kwEquipo_ = true;

    float mobiliario_ = 0.5F;
    float pesoMobiliario_ = 0.0F;

    std::string horarioInfiltracion_ = "Ninguno";
    float renovacion_ = 0.5F;
    float caudal_ = 0.0F;
    std::string metodoInfiltracion_ = "Con Infiltraci\xF3n";
    bool caudalPorArea_ = true;
    float fraccionSolar_ = 0.6F;

    std::string horarioMaximo_ = "Ninguno";
    std::string horarioMinimo_ = "Ninguno";
    std::string horarioFuncionamiento_ = "Ninguno";
    std::string tipoEspacio_ = "Acondicionado";
    std::string condicionCTE_ = "Residencial";
    std::string cargaPunta_ = "CONDITIONED";
    float temperaturaInvierno_ = 10.0F;
    float temperaturaVerano_ = 30.0F;
    float calefacion_ = 1.0F;
    float refrigeracion_ = 1.0F;
    int nivel_ = 1;

    // Provenance colours, green at construction.
    PropiedadColor colorNombre_ = kColorVerde;
    PropiedadColor colorHorarioOcupacion_ = kColorVerde;
    PropiedadColor colorDescripcionOcupacion_ = kColorVerde;
    PropiedadColor colorValorOcupacion_ = kColorVerde;
    PropiedadColor colorLatenteOcupacion_ = kColorVerde;
    PropiedadColor colorConvectivoOcupacion_ = kColorVerde;
    PropiedadColor colorRadianteOcupacion_ = kColorVerde;
    PropiedadColor colorPotenciaOcupacion_ = kColorVerde;
    PropiedadColor colorHorarioIluminacion_ = kColorVerde;
    PropiedadColor colorValorIluminacion_ = kColorVerde;
    PropiedadColor colorTipoIluminacion_ = kColorVerde;
    PropiedadColor colorFraccionConvectivaIluminacion_ = kColorVerde;
    PropiedadColor colorHorarioEquipo_ = kColorVerde;
    PropiedadColor colorDescripcionEquipo_ = kColorVerde;
    PropiedadColor colorValorEquipo_ = kColorVerde;
    PropiedadColor colorPotenciaEquipo_ = kColorVerde;
    PropiedadColor colorLatenteEquipo_ = kColorVerde;
    PropiedadColor colorConvectivoEquipo_ = kColorVerde;
    PropiedadColor colorRadianteEquipo_ = kColorVerde;
    PropiedadColor colorPesoMobiliario_ = kColorVerde;
    PropiedadColor colorHorarioInfiltracion_ = kColorVerde;
    PropiedadColor colorRenovacion_ = kColorVerde;
    PropiedadColor colorCaudal_ = kColorVerde;
    PropiedadColor colorMetodoInfiltracion_ = kColorVerde;
    PropiedadColor colorFraccionSolar_ = kColorVerde;
    PropiedadColor colorHorarioFuncionamiento_ = kColorVerde;
    PropiedadColor colorHorarioMaximo_ = kColorVerde;
    PropiedadColor colorHorarioMinimo_ = kColorVerde;
    PropiedadColor colorTipoEspacio_ = kColorVerde;
    PropiedadColor colorCondicionCTE_ = kColorVerde;
    PropiedadColor colorCargaPunta_ = kColorVerde;
    PropiedadColor colorTemperaturaInvierno_ = kColorVerde;
    PropiedadColor colorTemperaturaVerano_ = kColorVerde;
    PropiedadColor colorCalefacion_ = kColorVerde;
    PropiedadColor colorRefrigeracion_ = kColorVerde;

    // Whether the last SPACE-CONDITIONS block gave the weighting factors.
    bool calefacionDeEspacio_ = false;
    bool refrigeracionDeEspacio_ = false;
};
