#pragma once
// The envelope kinds for the container factory: exterior walls (3), windows (4), interior walls
// (5), ground-contact walls (6) and roofs (8). The program registers them at start-up, tests in
// their fixtures.

void RegistrarTiposEnvolvente();
