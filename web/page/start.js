// Last, once every part of the page's script is defined.
'use strict';
start();
