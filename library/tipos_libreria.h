#pragma once
// Registers with the factory the catalogue item classes of this folder: frames, constructions,
// materials, condition descriptions, thermal bridges and DXF rules. The program calls it once at
// start-up; tests in their set-up (the release of the singletons forgets it).

void RegistrarTiposLibreria();
