/*
 * Loads the limit values of one climate zone in layers: built-in values first, then the zone's
 * block, then, inside the reference longitude band, four orientation blocks. Scalars that have a
 * key get the file's value or the default given at the call, while lists are overwritten only when
 * their key reads correctly, so the built-in layer has to come first. A separate query looks the
 * zone up with its own reader and returns a message instead of ending the run.
 */
#include "engine/core/tablas.h"

#include <vector>

#include "common/leer_bdl.h"
#include "engine/core/contexto_motor.h"
#include "engine/core/error_fatal.h"
#include "engine/core/global2.h"

namespace motor {

namespace {

// Status 0 means success. On any other status the default is returned, not the local variable, so
// whatever a failed read left there is not used.
float Real(const LeerBDL& bloque, std::string_view clave, float defecto) {
    float valor = defecto;
    return bloque.LeerReal(clave, valor) == 0 ? valor : defecto;
}

// Same status rule as Real, for whole numbers.
int Entero(const LeerBDL& bloque, std::string_view clave, int defecto) {
    int valor = defecto;
    return bloque.LeerEntero(clave, valor) == 0 ? valor : defecto;
}

// An absent list leaves the current values; a short one repeats its last value.
void Lista(const LeerBDL& bloque, std::string_view clave, Tablas::Lista6& lista) {
    std::vector<float> valores;
    if (bloque.LeerListaRealesFija(clave, static_cast<int>(lista.size()), valores) != 0) {
        return;
    }
    // Bounded by both sizes: if fewer than six values come back, the remaining positions keep what
    // they held.
    for (std::size_t i = 0; i < lista.size() && i < valores.size(); ++i) {
        lista[i] = valores[i];
    }
}

// Fills one orientation's three levels. Each level has its own key, so a block with only the
// "alto" list changes that level and leaves the other two at their built-in values.
void LeerFactoresSolares(const LeerBDL& bloque, std::array<Tablas::Lista6, 3>& niveles) {
    Lista(bloque, "Factor-solar-modificado-de-huecos-bajo", niveles[Tablas::kBajo]);
    Lista(bloque, "Factor-solar-modificado-de-huecos-medio", niveles[Tablas::kMedio]);
    Lista(bloque, "Factor-solar-modificado-de-huecos-alto", niveles[Tablas::kAlto]);
}

}  // namespace

// With no services object the null test short-circuits to true, which selects the inside-band form
// and avoids dereferencing the null pointer.
Tablas::Tablas(const std::string& zona, const std::filesystem::path& fichero)
    : Tablas(zona, fichero,
             Global2Motor() == nullptr || Global2Motor()->longitudReferenciaEnRango) {}

// The reader must exist before the body runs, since LeerZona looks its blocks up through it.
Tablas::Tablas(const std::string& zona, const std::filesystem::path& fichero,
               bool longitudReferenciaEnRango)
    : lector(std::make_unique<LeerBDL>(fichero, OpcionesLectorMotor())) {
    PonerValoresIniciales();
    LeerZona(zona, longitudReferenciaEnRango);
}

// Defined here because the header only forward-declares LeerBDL, and destroying the unique_ptr
// needs the complete type.
Tablas::~Tablas() = default;

void Tablas::PonerValoresIniciales() {
    transmitanciaMediaCubierta = 0.5F;
    transmitanciaMediaSuelos = 0.53F;
    valorFijo = 0.67F;
    transmitanciaMediaMuros = 0.94F;
    primeraTransmitanciaHuecoNorte = 5.7F;
    factorSolarLucernarios = 0.32F;

    // Every list of the three groups starts at 5.7, and the assignments below replace six of them.
    // The south-east/south-west group and east/west lists 1 and 3 stay flat.
    const Lista6 todo57 = {5.7F, 5.7F, 5.7F, 5.7F, 5.7F, 5.7F};
    for (auto& grupo : transmitanciaHuecos) {
        grupo.fill(todo57);
    }
    transmitanciaHuecos[kNorte][0] = {5.7F, 4.7F, 4.1F, 3.8F, 3.5F, 3.4F};
    transmitanciaHuecos[kNorte][1] = {5.7F, 5.3F, 4.7F, 4.4F, 4.2F, 4.1F};
    transmitanciaHuecos[kNorte][2] = {5.7F, 5.6F, 4.6F, 4.1F, 3.8F, 3.6F};
    transmitanciaHuecos[kNorte][3] = {5.7F, 5.7F, 5.3F, 4.8F, 4.5F, 4.2F};
    transmitanciaHuecos[kEsteOeste][0] = {5.7F, 5.7F, 5.5F, 5.2F, 5.0F, 4.8F};
    transmitanciaHuecos[kEsteOeste][2] = {5.7F, 5.7F, 5.7F, 5.5F, 5.2F, 4.9F};

    // The north has the same factor at all three levels; in the other groups the built-in factors
    // fall towards the end of the list, and sooner at the higher levels.
    const Lista6 todo061 = {0.61F, 0.61F, 0.61F, 0.61F, 0.61F, 0.61F};
    factorSolarHuecos[kNorte].fill(todo061);
    factorSolarHuecos[kEsteOeste][kBajo] = {0.61F, 0.61F, 0.61F, 0.61F, 0.57F, 0.5F};
    factorSolarHuecos[kEsteOeste][kMedio] = {0.61F, 0.61F, 0.61F, 0.56F, 0.48F, 0.42F};
    factorSolarHuecos[kEsteOeste][kAlto] = {0.61F, 0.61F, 0.6F, 0.48F, 0.41F, 0.36F};
    factorSolarHuecos[kSuresteSuroeste][kBajo] = {0.61F, 0.61F, 0.61F, 0.61F, 0.6F, 0.54F};
    factorSolarHuecos[kSuresteSuroeste][kMedio] = {0.61F, 0.61F, 0.61F, 0.59F, 0.51F, 0.45F};
    factorSolarHuecos[kSuresteSuroeste][kAlto] = {0.61F, 0.61F, 0.61F, 0.51F, 0.44F, 0.39F};
    factorSolarHuecos[kSur][kBajo] = todo061;
    factorSolarHuecos[kSur][kMedio] = {0.61F, 0.61F, 0.61F, 0.61F, 0.61F, 0.59F};
    factorSolarHuecos[kSur][kAlto] = {0.61F, 0.61F, 0.61F, 0.61F, 0.57F, 0.51F};
}

void Tablas::LeerZona(const std::string& zona, bool longitudReferenciaEnRango) {
    {
        // The zone's block carries the file's defaults for ZONA after its own keys.
        const auto bloque = ObjetoRequerido(*lector, "ZONA", zona);
        const LeerBDL& b = *bloque;
        transmitanciaMediaCubierta = Real(b, "Transmitancia-media-cubierta", 0.5F);
        transmitanciaMediaSuelos = Real(b, "Transmitancia-media-suelos", 0.53F);
        factorSolarLucernarios = Real(b, "Factor-solar-modificado-de-lucernarios", 0.32F);
        // Falls back on the roof value read just above, so that line must run first: with a roof
        // mean of 0.45 and no rooflight key, this becomes 0.45.
        transmitanciaMediaLucernarios =
            Real(b, "Transmitancia-media-de-lucernarios", transmitanciaMediaCubierta);
        porcentajeHuecosMaximo = Entero(b, "Porcentaje-huecos-maximo", 100);
        transmitanciaMaximaMedianeras = Real(b, "Transmitancia-maxima-medianeras", 1.0F);
        transmitanciaMaximaMuros = Real(b, "Transmitancia-maxima-muros", 0.74F);
        transmitanciaMaximaSuelos = Real(b, "Transmitancia-maxima-suelos", 0.62F);
        transmitanciaMaximaCubiertas = Real(b, "Transmitancia-maxima-cubiertas", 0.46F);
        transmitanciaMaximaHuecos = Real(b, "Transmitancia-maxima-huecos", 3.1F);
        permeabilidadMaximaHuecos = Real(b, "Permeabilidad-maxima-huecos", 27.0F);
        std::vector<float> fRsi;
        // All or nothing: a failed read or fewer than three factors gives the three defaults,
        // never a mix of file and default values.
        if (b.LeerListaRealesFija("fRsi-minimo", 3, fRsi) == 0 && fRsi.size() >= 3) {
            fRsiMinimo = {fRsi[0], fRsi[1], fRsi[2]};
        } else {
            fRsiMinimo = {0.64F, 0.78F, 0.9F};
        }

        // Outside the band three maxima read above are overwritten. Roofs and floors use other
        // keys, so a file with only "Transmitancia-maxima-suelos" ends at 0.32 here. Walls use the
        // same key, and only the default changes, from 0.74 to 0.6.
        if (!longitudReferenciaEnRango) {
            transmitanciaMaximaCubiertas = Real(b, "Transmitancia-maxima-techumbres", 0.25F);
            transmitanciaMaximaMuros = Real(b, "Transmitancia-maxima-muros", 0.6F);
            transmitanciaMaximaSuelos = Real(b, "Transmitancia-maxima-pisos-ventilados", 0.32F);
            porcentajeMaximoVentanas[0] = Real(b, "Porcentaje-maximo-ventanas-1", 12.0F);
            porcentajeMaximoVentanas[1] = Real(b, "Porcentaje-maximo-ventanas-2", 28.0F);
            porcentajeMaximoVentanas[2] = Real(b, "Porcentaje-maximo-ventanas-3", 37.0F);
            transmitanciaMaximaPonderada = Real(b, "Transmitancia-maxima-ponderada", 0.0F);
            porcentajeMaximoPonderadoVentanas =
                Real(b, "Porcentaje-maximo-ponderado-ventanas-1", 16.8F);
        }
    }
    // Outside the band the orientation blocks are not looked up, so the file need not have them
    // and the lists keep their built-in values.
    if (longitudReferenciaEnRango) {
        LeerOrientaciones(zona);
    }
}

std::optional<std::string> ZonaQueFalta(const std::string& zona,
                                        const std::filesystem::path& fichero) {
    LeerBDL lector(fichero, OpcionesLectorMotor());
    bool encontrada = false;
    // The returned object is dropped; only the flag matters here.
    LeerBDL::CrearDeObjeto(lector, "ZONA", zona, encontrada);
    if (encontrada) {
        return std::nullopt;
    }
    std::string codigos;
    std::string codigo;
    // Gathers the codes for the message: names A3 and D3 give "A3, D3", and no names leave the
    // text empty, which selects the other ending below.
    while (lector.SiguienteNombreObjeto("ZONA", codigo)) {
        QuitarComillas(codigo);
        codigos += (codigos.empty() ? "" : ", ") + codigo;
    }
    // Accented letters are written as Latin-1 bytes. A hex escape absorbs any hex digits after it,
    // so take care when changing the letter that follows one.
    return "No se encuentra: " + zona +
           " (la zona clim\xE1tica, campo 3 de la l\xEDnea de \xF3rdenes) en las tablas de "
           "l\xEDmites (campo 5) " +
           fichero.string() +
           (codigos.empty() ? ", que no tienen ninguna zona" : ", que tienen las zonas " + codigos);
}

// Block names join the orientation and the zone code, as in "NORTE-D3".
void Tablas::LeerOrientaciones(const std::string& zona) {
    {
        const auto b = ObjetoRequerido(*lector, "ORIENTACION", "NORTE-" + zona);
        // Only the north block supplies the mean wall transmittance and its own window share.
        transmitanciaMediaMuros = Real(*b, "Transmitancia-media-muros", 0.94F);
        porcentajeHuecosMaximoNorte = Entero(*b, "Porcentaje-huecos-maximo", 100);
        Lista(*b, "Transmitancia-media-de-huecos", transmitanciaHuecos[kNorte][0]);
        LeerFactoresSolares(*b, factorSolarHuecos[kNorte]);
    }
    {
        const auto b = ObjetoRequerido(*lector, "ORIENTACION", "ESTE/OESTE-" + zona);
        Lista(*b, "Transmitancia-media-de-huecos", transmitanciaHuecos[kEsteOeste][0]);
        LeerFactoresSolares(*b, factorSolarHuecos[kEsteOeste]);
    }
    {
        const auto b = ObjetoRequerido(*lector, "ORIENTACION", "SURESTE/SUROESTE-" + zona);
        Lista(*b, "Transmitancia-media-de-huecos", transmitanciaHuecos[kSuresteSuroeste][0]);
        LeerFactoresSolares(*b, factorSolarHuecos[kSuresteSuroeste]);
    }
    {
        // Only solar factors are read for the south, because transmitanciaHuecos has no south
        // group.
        const auto b = ObjetoRequerido(*lector, "ORIENTACION", "SUR-" + zona);
        LeerFactoresSolares(*b, factorSolarHuecos[kSur]);
    }
    valorFijo = 0.67F;
    // Must follow the north list's read, to copy the file's first value, or 5.7 when the key is
    // missing.
    primeraTransmitanciaHuecoNorte = transmitanciaHuecos[kNorte][0][0];
}

}  // namespace motor
