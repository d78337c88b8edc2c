        function showpic(picnum, knum) {
          stopReplay();
          x = Number(picnum);
          c = Number(knum);
          k = c + 1;
          if (!map) return;
          closeInfo();
          showpos(x);
          removePhotoMarker();
        }
