        function markerNamedIn(id) {
          return markers[parseInt(byId(id).value, 10)];
        }

        function showComment(marker) {
          openInfo(marker, byId('ADDComment').value);
        }

        function showCommentOnClick(marker) {
          google.maps.event.addListener(marker, 'click', function() { showComment(marker); });
        }

        function reportPosition(position, longitudeId, latitudeId) {
          byId(longitudeId).value = position.lng();
          byId(latitudeId).value = position.lat();
        }

        function AddMarker() {
          var latitude = parseFloat(byId('ADDY').value);
          var longitude = parseFloat(byId('ADDX').value);
          if (isNaN(latitude) || isNaN(longitude)) return;
          var position = new google.maps.LatLng(latitude, longitude);
          showCommentOnClick(new google.maps.Marker({position: position, map: map, icon: InfoIcon}));
        }

        function ShowR() {
          reportPosition(map.getBounds().getNorthEast(), 'EN_X', 'EN_Y');
          reportPosition(map.getBounds().getSouthWest(), 'WS_X', 'WS_Y');
          var marker = new google.maps.Marker(
              {position: map.getCenter(), map: map, icon: InfoIcon, draggable: true});
          marker.index = markers.length;
          markers.push(marker);
          var report = function() { reportPosition(marker.getPosition(), 'ADDX', 'ADDY'); };
          report();
          google.maps.event.addListener(marker, 'dragend', report);
        }

        function Add_click_info() {
          var marker = markerNamedIn('NUMBER');
          if (!marker) return;
          marker.setDraggable(false);
          showCommentOnClick(marker);
        }

        function Change_click_info() {
          var marker = markerNamedIn('NUMBER2');
          closeInfo();
          if (!marker) return;
          marker.setDraggable(true);
          google.maps.event.addListener(marker, 'click', closeInfo);
        }

        function Delete_click_info() {
          var marker = markerNamedIn('NUMBER3');
          closeInfo();
          if (marker) marker.setMap(null);
        }

        function show_info() {
          var marker = markerNamedIn('SG_num');
          closeInfo();
          if (marker) showComment(marker);
        }

