#pragma once
// Registers with the factory the catalogue item classes of this folder: glazing, frames,
// constructions, materials, opening types, condition descriptions, thermal bridges and DXF rules.
// The program calls it once at start-up; tests in their set-up (the release of the singletons
// forgets it).

void RegistrarTiposLibreria();
