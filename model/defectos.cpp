/*
 * Keeps the default values of the DEFECTOS block in one table, Filas, whose rows tie a line of the
 * file to a member of Defectos, its read key, its initial value and its display name.
 * Initialising, reading, writing and access by name go through that table, and std::visit chooses
 * the treatment by the member's type. The profile count and costs are outside it and are handled
 * apart. ObtenerDefectos gives the shared object its initial values first, because reading a file
 * changes only what the file holds.
 */
#include "model/defectos.h"

#include <memory>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "common/fichero_log.h"
#include "common/leer_bdl.h"
#include "common/listas_bdl.h"
#include "common/radio_seleccion.h"
#include "common/singletons.h"
#include "common/valores_bdl.h"
#include "common/valores_no_tomados.h"
#include "platform/numeros.h"
#include "platform/numeros_usuario.h"

namespace {

using Miembro = std::variant<std::monostate, float Defectos::*, int Defectos::*, bool Defectos::*,
                             std::string Defectos::*>;

// One line of the DEFECTOS block: how it is written, read, shown by name and initialised.
struct Fila {
    // Written as it stands, so it carries the indentation, the equals sign and the padding before
    // the value.
    std::string_view linea;   // the line up to its value
    Miembro campo;            // none: the line stands alone
    // Passed to the reader unchanged, with the trailing blank that many of the keys have.
    std::string_view clave;   // read key as looked up; empty: not read
    // A double holds the integers and flags of the table too; for a flag, anything other than 0 is
    // true.
    double inicial = 0.0;     // numbers and flags
    // A view, not a copy: the rows must be given literals or other text that outlives the table.
    std::string_view texto;   // initial text
    std::string_view nombre;  // display name; empty: none
    // Only rows with a text member may set it, because PonerTexto takes the member as a string
    // without checking; another type would throw std::bad_variant_access.
    bool editable = false;    // settable by display name
    // Affects writing only; reading strips quotes from every text row.
    bool entreComillas = false;
};

constexpr std::string_view kNinguno = "Ninguno";

// Builds the row of a float member. Without a display name, ObtenerReal cannot reach it. The
// braces of these helpers follow the field order of Fila, so a field inserted there has to be
// inserted here.
Fila R(std::string_view linea, float Defectos::*campo, std::string_view clave, double inicial,
       std::string_view nombre = {}) {
    return {linea, campo, clave, inicial, {}, nombre, false, false};
}
// Integer rows get no display name, so they are reached through the file and the initial values,
// not by name.
Fila E(std::string_view linea, int Defectos::*campo, std::string_view clave, double inicial) {
    return {linea, campo, clave, inicial, {}, {}, false, false};
}
// The flag becomes 1 or 0 in the numeric initial value, and PonerValoresIniciales turns it back
// into a bool.
Fila L(std::string_view linea, bool Defectos::*campo, std::string_view clave, bool inicial) {
    return {linea, campo, clave, inicial ? 1.0 : 0.0, {}, {}, false, false};
}
// A text that may have a display name but is never settable by it; construction names use C for
// that.
Fila T(std::string_view linea, std::string Defectos::*campo, std::string_view clave,
       std::string_view inicial, std::string_view nombre, bool entreComillas) {
    return {linea, campo, clave, 0.0, inicial, nombre, false, entreComillas};
}
// A line without a value.
Fila Linea(std::string_view linea) {
    // The empty member matches no branch of the visitors and the empty key skips reading, so the
    // only effect of this row is its text in the file.
    return {linea, std::monostate{}, {}, 0.0, {}, {}, false, false};
}
// A construction name, in quotes, shown and set by its key's name.
Fila C(std::string_view linea, std::string Defectos::*campo, std::string_view clave,
       std::string_view nombre) {
    // The two true values make the row settable through PonerTexto and quoted when written. It
    // starts as "Ninguno".
    return {linea, campo, clave, 0.0, kNinguno, nombre, true, true};
}

// The block in file order; rows without a key are not read back.
const std::vector<Fila>& Filas() {
    using D = Defectos;
    // Built on the first call and never changed afterwards, so the row pointers given by
    // FilaPorNombre stay valid. The order of the rows is the order of the lines EscribirBDL
    // writes: moving a row moves its line, and the two rows after ")" must stay after it.
    static const std::vector<Fila> filas = {
        R("   PEInclinacion   = ", &D::PEInclinacion, "PEInclinacion ", 90, "PEInclinacion"),
        C("   PEConstruccionV = ", &D::PEConstruccionV, "PEConstruccionV ", "PEConstruccionV"),
        C("   PEConstruccionH = ", &D::PEConstruccionH, "PEConstruccionH ", "PEConstruccionH"),
        C("   CUConstruccion  = ", &D::CUConstruccion, "CUConstruccion ", "CUConstruccion"),
        C("   TEConstruccion  = ", &D::TEConstruccion, "TEConstruccion ", "TEConstruccion"),
        C("   MedianerasConstruccion  = ", &D::MedianerasConstruccion, "MedianerasConstruccion ",
          "MedianerasConstruccion"),
        C("   ParticionesInterioresConstruccion  = ", &D::ParticionesInterioresConstruccion,
          "ParticionesInterioresConstruccion ", "ParticionesInterioresConstruccion"),
        C("   ForjadosExteriores  = ", &D::ForjadosExteriores, "ForjadosExteriores ",
          "ForjadosExteriores"),
        C("   ForjadosTerreno = ", &D::ForjadosTerreno, "ForjadosTerreno ", "ForjadosTerreno"),
        R("   VX              = ", &D::VX, "VX ", 0, "VX"),
        R("   VY              = ", &D::VY, "VY ", 1, "VY"),
        R("   VAnchura        = ", &D::VAnchura, "VAnchura ", 1, "VAnchura"),
        R("   VAltura         = ", &D::VAltura, "VAltura ", 1, "VAltura"),
        R("   VRetranqueo     = ", &D::VRetranqueo, "VRetranqueo ", 0, "VRetranqueo"),
        R("   VlongLD         = ", &D::VlongLD, "VlongLD ", 0, "VlongLD"),
        R("   VlongLA         = ", &D::VlongLA, "VlongLA ", 0, "VlongLA"),
        R("   VlongLB         = ", &D::VlongLB, "VlongLB ", 0, "VlongLB"),
        R("   VlongLH         = ", &D::VlongLH, "VlongLH ", 0, "VlongLH"),
        R("   VlongOD         = ", &D::VlongOD, "VlongOD ", 0, "VlongOD"),
        R("   VlongOA         = ", &D::VlongOA, "VlongOA ", 0, "VlongOA"),
        R("   VlongOB         = ", &D::VlongOB, "VlongOB ", 0, "VlongOB"),
        R("   VlongOW         = ", &D::VlongOW, "VlongOW ", 0, "VlongOW"),
        R("   VlongRD         = ", &D::VlongRD, "VlongRD ", 0, "VlongRD"),
        R("   VlongRA         = ", &D::VlongRA, "VlongRA ", 0, "VlongRA"),
        R("   VlongRB         = ", &D::VlongRB, "VlongRB ", 0, "VlongRB"),
        R("   VlongRH         = ", &D::VlongRH, "VlongRH ", 0, "VlongRH"),
        R("   Vangulo         = ", &D::Vangulo, "Vangulo ", 0, "Vangulo"),
        T("   VTIPO           = ", &D::VTIPO, "VTIPO ", kNinguno, "VTipo", true),
        T("   POSITION-LAMAS      = ", &D::PositionLamas, "POSITION-LAMAS ", kNinguno, {}, false),
        R("   LAMAS-WIDTH         = ", &D::LamasWidth, "LAMAS-WIDTH ", 0),
        R("   LAMAS-DISTANCE      = ", &D::LamasDistance, "LAMAS-DISTANCE ", 0),
        R("   LAMAS-ANGLE         = ", &D::LamasAngle, "LAMAS-ANGLE ", 0),
        R("   LAMAS-TRANSMISIVITY = ", &D::LamasTransmisivity, "LAMAS-TRANSMISIVITY ", 0),
        R("   LAMAS-REFLECTIVITY  = ", &D::LamasReflectivity, "LAMAS-REFLECTIVITY ", 0),
        R("   ETAncho         = ", &D::ETAncho, "ETAncho ", 60, "ETAncho"),
        R("   ETAlto          = ", &D::ETAlto, "ETAlto ", 60, "ETAlto"),
        E("   REPREEJE        = ", &D::REPREEJE, "REPREEJE ", 1),
        R("   GAlturaEspacios = ", &D::GAlturaEspacios, "GAlturaEspacios ", 3, "GAlturaEspacios"),
        R("   Radio           = ", &D::Radio, "Radio ", 0.2),
        R("   RadioSeleccion  = ", &D::RadioSeleccion, "RadioSeleccion ", 0.5),
        R("   UCubierta       = ", &D::UCubierta, "UCubierta ", 1),
        R("   UCExterior      = ", &D::UCExterior, "UCExterior ", 1),
        R("   UCTerreno       = ", &D::UCTerreno, "UCTerreno ", 1),
        R("   UForjado        = ", &D::UForjado, "UForjado ", 1),
        R("   UMedianera      = ", &D::UMedianera, "UMedianera ", 1),
        E("   PesoCubierta    =           ", &D::PesoCubierta, "PesoCubierta ", 0),
        E("   PesoCExterior   =           ", &D::PesoCExterior, "PesoCExterior ", 0),
        E("   PesoCTerreno    =           ", &D::PesoCTerreno, "PesoCTerreno ", 0),
        E("   PesoForjado     =           ", &D::PesoForjado, "PesoForjado ", 0),
        E("   PesoMedianera   =           ", &D::PesoMedianera, "PesoMedianera ", 0),
        E("   PosicionCubierta  =           ", &D::PosicionCubierta, "PosicionCubierta ", 0),
        E("   PosicionCExterior =           ", &D::PosicionCExterior, "PosicionCExterior ", 0),
        E("   PosicionCTerreno  =           ", &D::PosicionCTerreno, "PosicionCTerreno ", 0),
        E("   PosicionForjado   =           ", &D::PosicionForjado, "PosicionForjado ", 0),
        E("   PosicionMedianera =           ", &D::PosicionMedianera, "PosicionMedianera ", 0),
        T("   Moneda            = ", &D::Moneda, "Moneda", "\x80", {}, false),
        R("   COPCal            = ", &D::COPCal, "COPCal", 0.3),
        R("   COPRef            = ", &D::COPRef, "COPRef", 0.3),
        R("   CosteEnerCal      = ", &D::CosteEnerCal, "CosteEnerCal", 1),
        R("   CosteEnerRef      = ", &D::CosteEnerRef, "CosteEnerRef", 1),
        R("   CosteInstalCal    = ", &D::CosteInstalCal, "CosteInstalCal", 30),
        R("   CosteInstalRef    = ", &D::CosteInstalRef, "CosteInstalRef", 30),
        R("   FSimultCal        = ", &D::FSimultCal, "FSimultCal", 80),
        R("   FSimultRef        = ", &D::FSimultRef, "FSimultRef", 80),
        R("   TamCuad           = ", &D::TamCuad, "TamCuad", 1),
        E("   Marcar3D          =          ", &D::Marcar3D, "Marcar3D", 1),
        // The program never set it; it starts at 0 rather than at whatever memory held.
        E("   MarcarCub         =          ", &D::MarcarCub, "MarcarCub", 0),
        L("   Triangular        =          ", &D::Triangular, "Triangular", true),
        L("   cbDatosGeneralesD =          ", &D::cbDatosGeneralesD, {}, true),
        L("   cbCarConst        =          ", &D::cbCarConst, {}, true),
        L("   cbInformeDemanda  =          ", &D::cbInformeDemanda, {}, true),
        L("   cbResEdiD         =          ", &D::cbResEdiD, {}, true),
        L("   cbResPorEspD      =          ", &D::cbResPorEspD, {}, false),
        L("   cbResEsp          =          ", &D::cbResEsp, {}, false),
        L("   cbDesgloseConcept =          ", &D::cbDesgloseConcept, {}, false),
        L("   cbDesgloseCompo   =          ", &D::cbDesgloseCompo, {}, false),
        L("   cbInformePunta    =          ", &D::cbInformePunta, {}, true),
        L("   cbTPCal           =          ", &D::cbTPCal, {}, true),
        L("   cbTPRef           =          ", &D::cbTPRef, {}, true),
        L("   cbEvoCalLoc       =          ", &D::cbEvoCalLoc, {}, false),
        L("   cbEvoRefLoc       =          ", &D::cbEvoRefLoc, {}, false),
        L("   cbEvoCalBat       =          ", &D::cbEvoCalBat, {}, false),
        L("   cbEvoRefBat       =          ", &D::cbEvoRefBat, {}, false),
        L("   cbTPCalC          =          ", &D::cbTPCalC, {}, false),
        L("   cbTPRefC          =          ", &D::cbTPRefC, {}, false),
        L("   cbEvoCalLocC      =          ", &D::cbEvoCalLocC, {}, false),
        L("   cbEvoRefLocC      =          ", &D::cbEvoRefLocC, {}, false),
        L("   cbEvoCalBatC      =          ", &D::cbEvoCalBatC, {}, false),
        L("   cbEvoRefBatC      =          ", &D::cbEvoRefBatC, {}, false),
        L("   cbGraficosAd      =          ", &D::cbGraficosAd, {}, false),
        Linea(")"),
        L("   calDemanda          =          ", &D::calDemanda, {}, true),
        L("   calPunta          =          ", &D::calPunta, {}, true),
    };
    return filas;
}

// Null when no row has that display name. Rows without one are passed over, so an empty name finds
// nothing instead of the first unnamed row. The match is exact, case included: "VTipo" finds the
// row whose key is "VTIPO ".
const Fila* FilaPorNombre(std::string_view nombre) {
    for (const Fila& fila : Filas()) {
        if (!fila.nombre.empty() && fila.nombre == nombre) {
            return &fila;
        }
    }
    return nullptr;
}

// The row of the radius has no display name, so ObtenerTexto and PonerTexto compare with this name
// themselves, before looking in the table.
constexpr std::string_view kRadioSeleccion = "RadioSeleccion";

// The static lives inside the function so that it is constructed at first use, whatever the order
// in which the globals of other files are initialised.
std::unique_ptr<Defectos>& DefectosUnicos() {
    static std::unique_ptr<Defectos> defectos;
    return defectos;
}

}  // namespace

// Sets no defaults: whoever creates an object must call PonerValoresIniciales before using it, as
// ObtenerDefectos does.
Defectos::Defectos(std::string nombre) : Contenedor(std::move(nombre)) {}

Defectos::~Defectos() = default;

// Puts every member of the table back to its initial value, discarding whatever was read or set
// before.
void Defectos::PonerValoresIniciales() {
    for (const Fila& fila : Filas()) {
        std::visit(
            [&](auto campo) {
                using C = decltype(campo);
                // The branches need if constexpr because the lambda is compiled once for each
                // alternative of Miembro: a plain if would also have to compile the assignment of
                // a text to a float member, or one through std::monostate.
                if constexpr (std::is_same_v<C, std::string Defectos::*>) {
                    this->*campo = std::string(fila.texto);
                } else if constexpr (std::is_same_v<C, bool Defectos::*>) {
                    this->*campo = fila.inicial != 0.0;
                } else if constexpr (std::is_same_v<C, int Defectos::*>) {
                    // The cast drops decimals, so the initial values of integer rows should be
                    // whole numbers.
                    this->*campo = static_cast<int>(fila.inicial);
                } else if constexpr (std::is_same_v<C, float Defectos::*>) {
                    this->*campo = static_cast<float>(fila.inicial);
                }
            },
            fila.campo);
    }
    // These have no row in the table and must be reset by hand; otherwise a second call would
    // leave the costs of earlier profiles.
    NPERF = 0;
    CostePerfiles.clear();
    // Green goes with the initial TamCuad; LeerDeBDL changes it to blue once the file supplies
    // one.
    colorTamCuad = kColorVerde;
}

// Gives text members by display name. For an unknown name, or one of a numeric row such as
// "PEInclinacion", valor keeps what it had, so the caller should set it beforehand.
void Defectos::ObtenerTexto(std::string_view nombre, std::string& valor) const {
    if (nombre == "Nombre") {
        valor = Nombre;
    } else if (nombre == kRadioSeleccion) {
        // The radius is a number but is handed out as text, the counterpart of PonerTexto, which
        // takes it as typed.
        valor = plataforma::RealGeneral(RadioSeleccion);
    } else if (const Fila* fila = FilaPorNombre(nombre); fila != nullptr) {
        // get_if gives null when the row holds another type. It points to a pointer to member,
        // hence the two asterisks below: one to reach the pointer, one to apply it to this object.
        if (const auto* campo = std::get_if<std::string Defectos::*>(&fila->campo)) {
            valor = this->**campo;
        }
    }
}

// The same lookup for float members; a text row or an unknown name leaves valor untouched.
// "RadioSeleccion" is not found here, because its row has no display name.
void Defectos::ObtenerReal(std::string_view nombre, float& valor) const {
    if (const Fila* fila = FilaPorNombre(nombre); fila != nullptr) {
        if (const auto* campo = std::get_if<float Defectos::*>(&fila->campo)) {
            valor = this->**campo;
        }
    }
}

// Accepts the selection radius and the construction names. Any other name is ignored without
// notice, even one that ObtenerTexto can show, such as "VTipo".
void Defectos::PonerTexto(std::string_view nombre, std::string_view valor) {
    if (nombre == kRadioSeleccion) {
        // The separator is adjusted in place, so it needs a string of its own instead of the
        // caller's view.
        std::string texto(valor);
        plataforma::AjustarSeparadorDecimal(texto);
        double radio = 0.0;
        // Read into a local, so a text that is not a number leaves the previous radius as it was.
        if (plataforma::LeerRealUsuario(texto, radio)) {
            RadioSeleccion = static_cast<float>(radio);
        }
        return;
    }
    const Fila* fila = FilaPorNombre(nombre);
    if (fila != nullptr && fila->editable) {
        // std::get does not throw here as long as only C marks rows editable, since C always
        // stores a string member.
        this->*std::get<std::string Defectos::*>(fila->campo) = std::string(valor);
    }
}

// Takes from the block the rows that have a key, then the profile costs. Members whose key is
// missing keep their current value, so the initial values must be in place before the call.
void Defectos::LeerDeBDL(LeerBDL& lector) {
    // A number that cannot be read keeps the default, and is named.
    const auto avisar = [&lector](int leido, std::string_view clave,
                                  ClaseNumeroBDL clase = ClaseNumeroBDL::Real) {
        // Other result codes pass in silence, so a key that is simply absent gives no warning
        // unless the reader reports it with this same code.
        if (leido == LeerBDL::kNoEsNumero) {
            AvisarValorNoNumerico(lector, clave, clase);
        }
    };
    for (const Fila& fila : Filas()) {
        if (fila.clave.empty()) {
            continue;
        }
        std::visit(
            [&](auto campo) {
                using C = decltype(campo);
                if constexpr (std::is_same_v<C, std::string Defectos::*>) {
                    std::string leido;
                    // The text goes through a local, so a failed read leaves the member alone and
                    // the quotes are gone before it is stored.
                    if (lector.LeerTexto(fila.clave, leido) == 0) {
                        QuitarComillas(leido);
                        this->*campo = leido;
                    }
                } else if constexpr (std::is_same_v<C, bool Defectos::*>) {
                    // Only 1 counts as true; a missing key keeps the flag.
                    int leido = 0;
                    const int r = lector.LeerEntero(fila.clave, leido);
                    if (r == 0) {
                        this->*campo = leido == 1;
                    }
                    avisar(r, fila.clave, ClaseNumeroBDL::Entero);
                } else if constexpr (std::is_same_v<C, int Defectos::*>) {
                    // The member itself is the output argument, so keeping the default depends on
                    // LeerEntero not writing to it when it fails.
                    avisar(lector.LeerEntero(fila.clave, this->*campo), fila.clave,
                           ClaseNumeroBDL::Entero);
                } else if constexpr (std::is_same_v<C, float Defectos::*>) {
                    const int r = lector.LeerReal(fila.clave, this->*campo);
                    // Comparing the pointers to member singles out TamCuad among the float rows.
                    // Its colour turns blue only after a successful read, even if the number read
                    // equals the initial one.
                    if (r == 0 && campo == &Defectos::TamCuad) {
                        colorTamCuad = kColorAzul;
                    }
                    avisar(r, fila.clave);
                }
            },
            fila.campo);
    }

    // Starting from 0 makes a block without NPERF mean no profiles, not the count of an earlier
    // read.
    NPERF = 0;
    avisar(lector.LeerEntero("NPERF", NPERF), "NPERF");
    // Besides skipping an empty list, this keeps negative counts away from the casts to size_t
    // below, where -1 would become a huge number.
    if (NPERF > 0) {
        std::vector<float> costes;
        AvisarListaMalEscrita(lector, "CostePerfiles ");
        lector.LeerListaReales("CostePerfiles ", costes);
        // The count never sizes more than the file holds.
        if (static_cast<std::size_t>(NPERF) > costes.size()) {
            FicheroLog::Instancia().AnadirError(
                0, "Por Defecto: NPERF = " + std::to_string(NPERF) + " y CostePerfiles tiene " +
                       std::to_string(costes.size()) + "; se toman " +
                       std::to_string(costes.size()));
            // Must come before NPERF is lowered, so that the note carries the number written in
            // the file.
            AnotarValorNoTomado({ObjetoDelBloque(lector), "NPERF", std::to_string(NPERF)});
            NPERF = static_cast<int>(costes.size());
        }
        // NPERF is now at most the number of costs, so this can only shorten the list: with NPERF
        // = 2 and five costs, the first two stay.
        costes.resize(static_cast<std::size_t>(NPERF));
        CostePerfiles.clear();
        for (const float coste : costes) {
            // The costs are kept as text, so each number read is converted before it is stored.
            CostePerfiles.push_back(plataforma::RealGeneral(coste));
        }
    }
}

// Writes the block in table order, one line per row, including the rows that LeerDeBDL does not
// read back. The heading is always "Por Defecto", whatever the object's own name.
void Defectos::EscribirBDL(std::ostream& salida) {
    std::string nombre = "Por Defecto";
    PonerComillas(nombre);
    salida << nombre << " = DEFECTOS\n";
    for (const Fila& fila : Filas()) {
        salida << fila.linea;
        std::visit(
            [&](auto campo) {
                using C = decltype(campo);
                if constexpr (std::is_same_v<C, std::string Defectos::*>) {
                    if (fila.entreComillas) {
                        salida << '"' << this->*campo << '"';
                    } else {
                        salida << this->*campo;
                    }
                } else if constexpr (std::is_same_v<C, bool Defectos::*>) {
                    // Written as 1 or 0 to suit LeerDeBDL, where 1 is the one value taken as true.
                    salida << ((this->*campo) ? "1" : "0");
                } else if constexpr (std::is_same_v<C, int Defectos::*>) {
                    salida << std::to_string(this->*campo);
                } else if constexpr (std::is_same_v<C, float Defectos::*>) {
                    // Right-aligned in 14 characters with up to seven significant digits: 90 comes
                    // out as twelve blanks and "90". Digits beyond the seventh are lost on the way
                    // through the file.
                    salida << plataforma::FormatoC("%14.7g", static_cast<double>(this->*campo));
                }
            },
            fila.campo);
        // Ends rows without a value too, so the ")" row comes out as a line of its own.
        salida << '\n';
    }
    salida << "   ..\n";
}

// Gives the one shared object. The radius reader registered here captures nothing and asks for the
// object at each call, so it does not hold on to one that LiberarDefectos has destroyed.
Defectos& ObtenerDefectos() {
    return singletons::Unico(DefectosUnicos(), LiberarDefectos, [] {
        auto* defectos = new Defectos("Defectos");
        // Before the object is handed out, so that no caller meets members without a value.
        defectos->PonerValoresIniciales();
        // The point lists below ask for their corner-matching radius through this reader.
        PonerLectorRadioSeleccion([] { return ObtenerDefectos().RadioSeleccion; });
        return defectos;
    });
}

// Destroys the shared object: references obtained earlier from ObtenerDefectos must not be used
// after this.
void LiberarDefectos() {
    DefectosUnicos().reset();
}
