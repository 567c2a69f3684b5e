#pragma once
// The DXF layer-rule libraries: kinds 0 "ListaMarEstandar", 2 "ListaMarUsuario", 3 "ListaPrograma".
// They answer which construction the rules give a group of enclosures. An item taken out of one is
// handed to the caller, not destroyed.

#include <string>
#include <string_view>

#include "library/libreria_por_tipo.h"

class bdReglaDXF : public bdLibreriaPorTipo<bdReglaDXF> {
  public:
    static constexpr ListaDeTipo kListas[] = {
        {0, "ListaMarEstandar"}, {2, "ListaMarUsuario"}, {3, "ListaPrograma"}};
    static constexpr bool kVaciaLaRegistrada = false;

    using bdLibreriaPorTipo::bdLibreriaPorTipo;

    // Loads the DXF-RULE blocks; a name already held skips its block.
    void LeerDeBDL(LeerBDL& lector) override;
    void EscribirBDL(std::ostream& salida) override;
    std::unique_ptr<ObjetoBase> QuitarHijo(ObjetoBase* item) override;

    // The "Construccion" of the first rule, in library order, whose "Grupo" and "TipoLinea" are
    // the ones given (exactly); empty when none is.
    std::string BuscarConstruccion(std::string_view tipoLinea, std::string_view grupo) const;
    // The "Construccion" of the first rule of the group; empty when none is.
    std::string ConstruccionDeGrupo(std::string_view grupo) const;
};
