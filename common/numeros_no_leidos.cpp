/*
 * Tries to read numbers merely to find those that cannot be taken; the values read are thrown
 * away.
 */
#include "common/numeros_no_leidos.h"

#include "common/leer_bdl.h"
#include "common/valores_bdl.h"

void AvisarNumeroNoLeido(const LeerBDL& bloque, const NumeroNoLeido& numero) {
    int entero = 0;
    float real = 0.0F;
    const int leido = numero.entero ? bloque.LeerEntero(numero.clave, entero)
                                    : bloque.LeerReal(numero.clave, real);
    // Any other result ends silently. The kind reported follows the same flag that chose the
    // reader above.
    if (leido == LeerBDL::kNoEsNumero) {
        AvisarValorNoNumerico(bloque, numero.clave,
                              numero.entero ? ClaseNumeroBDL::Entero : ClaseNumeroBDL::Real);
    }
}

void AvisarNumerosNoLeidos(const LeerBDL& bloque, std::span<const NumeroNoLeido> claves) {
    for (const NumeroNoLeido& numero : claves) {
        AvisarNumeroNoLeido(bloque, numero);
    }
}
