<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" name="obstructions" tilewidth="80" tileheight="80" tilecount="21" columns="0">
 <grid orientation="orthogonal" width="1" height="1"/>
 <tile id="1">
  <properties>
   <property name="id" type="int" value="1"/>
  </properties>
  <image width="64" height="64" source="../obstruction/ob_1.png"/>
 </tile>
 <tile id="2">
  <properties>
   <property name="id" type="int" value="2"/>
  </properties>
  <image width="64" height="64" source="../obstruction/ob_2.png"/>
 </tile>
 <tile id="3">
  <properties>
   <property name="id" type="int" value="3"/>
  </properties>
  <image width="64" height="64" source="../obstruction/ob_3.png"/>
 </tile>
 <tile id="4">
  <properties>
   <property name="id" type="int" value="4"/>
  </properties>
  <image width="64" height="64" source="../obstruction/ob_4.png"/>
 </tile>
 <tile id="5">
  <properties>
   <property name="id" type="int" value="5"/>
  </properties>
  <image width="64" height="64" source="../obstruction/ob_5.png"/>
 </tile>
 <tile id="6">
  <properties>
   <property name="id" type="int" value="6"/>
  </properties>
  <image width="64" height="64" source="../obstruction/ob_6.png"/>
 </tile>
 <tile id="7">
  <properties>
   <property name="id" type="int" value="7"/>
  </properties>
  <image width="64" height="64" source="../obstruction/ob_7.png"/>
 </tile>
 <tile id="8">
  <properties>
   <property name="id" type="int" value="8"/>
  </properties>
  <image width="96" height="96" source="../obstruction/ob_8.png"/>
 </tile>
 <tile id="9">
  <properties>
   <property name="id" type="int" value="9"/>
  </properties>
  <image width="96" height="96" source="../obstruction/ob_9.png"/>
 </tile>
 <tile id="10">
  <properties>
   <property name="id" type="int" value="10"/>
  </properties>
  <image width="96" height="96" source="../obstruction/ob_10.png"/>
 </tile>
 <tile id="11">
  <properties>
   <property name="id" type="int" value="11"/>
  </properties>
  <image width="96" height="96" source="../obstruction/ob_11.png"/>
 </tile>
 <tile id="12">
  <properties>
   <property name="id" type="int" value="12"/>
  </properties>
  <image width="64" height="64" source="../obstruction/ob_12.png"/>
 </tile>
 <tile id="13">
  <properties>
   <property name="id" type="int" value="13"/>
  </properties>
  <image width="64" height="64" source="../obstruction/ob_13.png"/>
 </tile>
 <tile id="14">
  <properties>
   <property name="id" type="int" value="14"/>
  </properties>
  <image width="64" height="64" source="../obstruction/ob_14.png"/>
 </tile>
 <tile id="15">
  <properties>
   <property name="id" type="int" value="15"/>
  </properties>
  <image width="64" height="64" source="../obstruction/ob_15.png"/>
 </tile>
 <tile id="16">
  <properties>
   <property name="id" type="int" value="16"/>
  </properties>
  <image width="64" height="64" source="../obstruction/ob_16.png"/>
 </tile>
 <tile id="17">
  <properties>
   <property name="id" type="int" value="17"/>
  </properties>
  <image width="64" height="64" source="../obstruction/ob_17.png"/>
 </tile>
 <tile id="18">
  <properties>
   <property name="id" type="int" value="18"/>
  </properties>
  <image width="64" height="64" source="../obstruction/ob_18.png"/>
 </tile>
 <tile id="19">
  <properties>
   <property name="id" type="int" value="19"/>
  </properties>
  <image width="64" height="64" source="../obstruction/ob_19.png"/>
 </tile>
 <tile id="20">
  <properties>
   <property name="id" type="int" value="20"/>
  </properties>
  <image width="64" height="64" source="../obstruction/ob_20.png"/>
 </tile>
 <tile id="22">
  <properties>
   <property name="id" type="int" value="22"/>
  </properties>
  <image width="64" height="64" source="../obstruction/ob_22.png"/>
 </tile>
</tileset>
