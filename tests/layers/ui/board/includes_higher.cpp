// A file of the board's folder that reaches up to the windows.
#include "ui/board/board_view.h"
#include "ui/windows/frm_main.h"
