// A file that includes a header by its bare name.
#include "board_view.h"
