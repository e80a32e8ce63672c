#pragma once

#include <QByteArray>

// The settings folder's readme: five Italian lines ended by CR LF, in the
// single-byte Windows code page ("ò" is the one byte F2).
namespace Readme {

QByteArray Bytes();

}  // namespace Readme
