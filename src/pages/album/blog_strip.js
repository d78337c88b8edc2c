        // The photo strip. Its list stands twice, so that it can scroll round without an end.
        var Speed = 10;       // milliseconds for each step
        var Space = 5;        // pixels for each step
        var PageWidth = 100;  // a move always ends on a whole page
        var fill = 0;
        var MoveLock = false;
        var MoveTimeObj;
        var Comp = 0;         // the pixels still to go to that page
        var AutoPlayObj = null;
        var GetObj = byId;
        var strip = GetObj('ISL_Cont');

        function AutoPlay() {
          clearInterval(AutoPlayObj);
          AutoPlayObj = setInterval(function() { ISL_GoDown(); ISL_StopDown(); }, 1000000000);
        }
        function startMoving(step) {
          clearInterval(AutoPlayObj);
          MoveLock = true;
          MoveTimeObj = setInterval(step, Speed);
        }
        function stopMoving(pagesAhead) {
          clearInterval(MoveTimeObj);
          var overshoot = strip.scrollLeft % PageWidth - fill;
          Comp = overshoot == 0 ? 0 : pagesAhead * PageWidth - overshoot;
          CompScr();
          AutoPlay();
        }
        function CompScr() {
          MoveLock = Comp != 0;
          if (!MoveLock) return;
          var step = Math.max(-Space, Math.min(Comp, Space));
          Comp -= step;
          strip.scrollLeft += step;
          setTimeout(CompScr, Speed);
        }

        function ISL_ScrUp() {
          if (strip.scrollLeft <= 0) strip.scrollLeft += GetObj('List1').offsetWidth;
          strip.scrollLeft -= Space;
        }
        function ISL_ScrDown() {
          var listWidth = GetObj('List1').scrollWidth;
          if (strip.scrollLeft >= listWidth) strip.scrollLeft -= listWidth;
          strip.scrollLeft += Space;
        }
        function ISL_GoUp() {
          if (!MoveLock) startMoving(ISL_ScrUp);
        }
        function ISL_GoDown() {
          clearInterval(MoveTimeObj);
          if (MoveLock) return;
          ISL_ScrDown();
          startMoving(ISL_ScrDown);
        }
        function ISL_StopUp() { stopMoving(0); }
        function ISL_StopDown() { stopMoving(1); }

        GetObj('List2').innerHTML = GetObj('List1').innerHTML;
        strip.scrollLeft = fill;
        strip.onmouseover = function() { clearInterval(AutoPlayObj); };
        strip.onmouseout = AutoPlay;
        AutoPlay();

