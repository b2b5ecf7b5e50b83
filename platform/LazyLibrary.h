#pragma once
// Libraries that only some runs need (the FTP client, the sound system) are loaded on first use:
// linked, each costs every start of the programs the loading of its own dependencies.
#include <QLibrary>

// Points `target` at the library's function `name`; false when the library lacks it.
template <class Fn> bool ResolveInto(QLibrary& library, const char* name, Fn& target)
{
    target = reinterpret_cast<Fn>(library.resolve(name));
    return target != nullptr;
}
