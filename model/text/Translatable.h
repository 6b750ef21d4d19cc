#pragma once

// Marks a text the user reads so that Qt's lupdate finds it wherever it stands, here in code
// that knows nothing of Qt: the text itself is the Russian source, and each face looks up its
// translation in the given scope. Qt's own definition is the same, so either may come first.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
