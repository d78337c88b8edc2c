        // The strip holds its thumbnails twice, so it can scroll round without a seam. It moves
        // while a button is held, one step every `speed` ms, and then snaps to a whole thumbnail.
        var speed = 10;
        var Space = 5;
        var PageWidth = 65;
        var fill = 0;
        var MoveLock = false;
        var Comp = 0;  // how far the snap has still to go; negative is upwards
        var tab = byId('demo');
        var tab1 = byId('demo1');
        var tab2 = byId('demo2');
        var up1 = byId('UpB');
        var down1 = byId('DownB');
        var MyMar;

        tab2.innerHTML = tab1.innerHTML;
        tab.scrollTop = fill;

        function ISL_ScrUp() {
          if (tab.scrollTop <= 0) tab.scrollTop += tab1.offsetHeight;
          tab.scrollTop -= Space;
        }

        function ISL_ScrDown() {
          if (tab.scrollTop >= tab1.offsetHeight) tab.scrollTop -= tab1.offsetHeight;
          tab.scrollTop += Space;
        }

        function startScrolling(step) {
          if (MoveLock) return;
          MoveLock = true;
          step();
          MyMar = setInterval(step, speed);
        }

        function stopScrolling(towardsEnd) {
          if (!MyMar) return;
          clearInterval(MyMar);
          MyMar = null;
          var beyond = Math.round(tab.scrollTop) % PageWidth - fill;
          Comp = beyond != 0 && towardsEnd ? PageWidth - beyond : -beyond;
          CompScr();
        }

        function CompScr() {
          if (Comp == 0) {
            MoveLock = false;
            return;
          }
          var step = Math.max(-Space, Math.min(Comp, Space));
          Comp -= step;
          tab.scrollTop += step;
          setTimeout(CompScr, speed);
        }

        function ISL_GoUp() { startScrolling(ISL_ScrUp); }
        function ISL_StopUp() { stopScrolling(false); }
        function ISL_GoDown() { startScrolling(ISL_ScrDown); }
        function ISL_StopDown() { stopScrolling(true); }

        up1.onmousedown = ISL_GoDown;
        up1.onmouseup = up1.onmouseout = ISL_StopDown;
        down1.onmousedown = ISL_GoUp;
        down1.onmouseup = down1.onmouseout = ISL_StopUp;
